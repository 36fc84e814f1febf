#pragma once
// The guide view: a dark overlay over everything with a lit hole and a frame on
// the one control the player is to press; only touches inside that control's
// image reach the game.
#include <memory>
#include <string>
#include <vector>

#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class EventPenetrateTool;
class GuideItem;
class HoleOverlay;
class Image;
struct GuideData;

class GuideComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void GuideStepMove(const GuideData* data);
  void GuideStepMove(Button* button);
  Button* GetFollowBtnByGuideData(const GuideData& data);
  void SetFollowBtn(Button* button);
  // The lit control may still be moving into place (a menu page settling):
  // the hole and the frame follow it every frame.
  void LateUpdate(float dt) override;

  Image* followImg = nullptr;
  EventPenetrateTool* eventPenetrateTool = nullptr;
  GuideItem* guideItem = nullptr;
  GameObject* trans_Boder = nullptr;
  std::vector<std::string> btnUrls;

 private:
  void PlaceOn(GameObject* control);
  std::weak_ptr<GameObject> followed_;  // the lit control, while it lives
  Image* catcher_ = nullptr;  // the view's own image: catches touches outside the control
  HoleOverlay* veil_ = nullptr;
};

}  // namespace lp
