#pragma once
// The share popup: a preview of the screenshot with share and e-mail buttons in
// the current language.
#include <memory>

#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class CapturePreview;
class ShareComponent;
struct CaptureSprite;

class Tips_ShareComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnClose() override;
  void SetData(std::shared_ptr<const CaptureSprite> shareSprite);
  void OnBtnClick(Button* btn);
  void OnShareSucceed();

  bool CanClick() const { return canClick; }
  bool isChinese() const;
  void setIsChinese(bool v);

 private:
  void ShareCapture(bool isEmail);
  GameObject* trans_Bg = nullptr;
  CapturePreview* img_Share = nullptr;
  Button* btn_Share_CN = nullptr;
  Button* btn_Share_EN = nullptr;
  Button* btn_ShareEmail_CN = nullptr;
  Button* btn_ShareEmail_EN = nullptr;
  Button* btn_Close = nullptr;
  bool canClick = false;
  ShareComponent* shareComponent = nullptr;
};

}  // namespace lp
