#pragma once
// The settings popup ("Tips&UITips_Setting_Panel&Top"): the sound switch, the
// about popup and, on the Chinese line, the host's user centre.
//
// Children (from the view root, whose own image is the backdrop): "Img_Bg"
// (the panel) with "Voice/Voice_Bg" holding the knob "Btn_ChangeVoice" and
// its two stops "txt_Open" and "txt_Close", "Btn_AboutUs", "Btn_UserCenter"
// and "Btn_Close". The knob slides to the stop of the new state in 0.1 s and
// the buttons wait for it to arrive.
#include "engine/core/Math.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class Image;
class Text;

class Tips_SettingComponent : public UIBaseComponent {
 public:
  static constexpr int kCounterMusic = 35;
  static constexpr float kMusicVolume = 0.7f;
  static constexpr float kKnobSeconds = 0.1f;
  static constexpr int kComingSoonText = 10026;
  static constexpr float kButtonRowSpacing = 40;  // design px between the about and user-centre buttons

  GameObject* trans_Bg = nullptr;
  Image* img_Mask = nullptr;
  GameObject* trans_Voice = nullptr;
  GameObject *trans_OpenVoice = nullptr, *trans_CloseVoice = nullptr;
  Button* btn_ChangeVoice = nullptr;
  Button *btn_AboutUs = nullptr, *btn_UserCenter = nullptr, *btn_Close = nullptr;
  float target_X = 0;
  bool canClick = false;
  Color color_MaskInit;

  void InitViewInfo() override;
  void OnFresh() override;
  void OnBtnClick(Button* sender);

  bool voiceIsOpen() const;
  void SetVoiceIsOpen(bool open);  // saves, then slides the knob; the gate opens when it arrives

 private:
  void FindChildren();
  void ShowSwitchState(bool open);
  void LayoutButtonRow();
  void OnChangeVoice();
  void OnAboutUs();
  void OnCloseClick();
};

}  // namespace lp
