#pragma once
// The about popup: the customer-service phone number and e-mail address that
// the host sends as "phone,email" (GameConst::AboutUs).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class Image;
class Text;

class Tips_AboutUsComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnFresh() override;
  void OnBtnClick(Button* btn);

  const std::string& PhoneNum() const { return phone_Num; }
  const std::string& Email() const { return email; }

 private:
  void ApplyAboutText();
  GameObject* trans_Bg = nullptr;
  Image* img_Mask = nullptr;
  Color color_MaskInit;
  Button* btn_Email = nullptr;
  Text* txt_Email = nullptr;
  Button* btn_PhoneNum = nullptr;
  Text* txt_PhoneNum = nullptr;
  Button* btn_Close = nullptr;
  std::vector<std::string> msgs;
  std::string phone_Num;
  std::string email;
};

}  // namespace lp
