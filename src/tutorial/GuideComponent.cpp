/*
 * Aims the tutorial overlay at one control. A step arrives as a button or as a data record
 * resolved to a button by name, and SetFollowBtn then points the hole, frame, veil and touch
 * pass-through at that control. LateUpdate repeats only the placing. InitViewInfo has to run
 * first, since it finds the parts the rest work on.
 */
#include "tutorial/GuideComponent.h"

#include "data/GuideData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"
#include "tutorial/GuideItem.h"

namespace lp {

void GuideComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  catcher_ = gameObject()->GetComponent<Image>();
  eventPenetrateTool = gameObject()->GetComponent<EventPenetrateTool>();
  if (!eventPenetrateTool) eventPenetrateTool = gameObject()->AddComponent<EventPenetrateTool>();
  if (GameObject* mask = Child("MaskItem")) {
    guideItem = mask->GetComponent<GuideItem>();
    if (!guideItem) guideItem = mask->AddComponent<GuideItem>();
  }
  trans_Boder = Child("Img_Border");
  if (GameObject* veil = Child("Veil")) veil_ = veil->GetComponent<HoleOverlay>();
}

void GuideComponent::GuideStepMove(const GuideData* data) {
  if (!data) return;  // no record: the view shows without moving its highlight
  SetFollowBtn(GetFollowBtnByGuideData(*data));
}

void GuideComponent::GuideStepMove(Button* button) {
  // A null button keeps the current highlight, whereas SetFollowBtn(nullptr) clears it.
  if (button) SetFollowBtn(button);
}

// View "UIMain_Panel" is looked up as "UIMain_Panel(Clone)", and Follow "Left&Menu_Btn" becomes
// Find("Left"), then Find("Menu_Btn") on the result. A part that isn't found makes the result
// null, and the caller's SetFollowBtn then steps the overlay aside.
Button* GuideComponent::GetFollowBtnByGuideData(const GuideData& data) {
  Scene* scene = gameObject()->scene();
  std::string name = data.View + "(Clone)";
  GameObject* view = scene ? scene->FindByName(name) : nullptr;
  if (!view) {
    Log::LogErr("没有找到对应名称的界面 " + name);
    // The control cannot be lit: let the player through rather than trap them.
    SetFollowBtn(nullptr);
    return nullptr;
  }
  btnUrls.clear();
  size_t start = 0;
  while (true) {
    size_t amp = data.Follow.find('&', start);
    btnUrls.push_back(data.Follow.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  GameObject* cur = view;
  for (auto& part : btnUrls) {
    cur = cur ? cur->Find(part) : nullptr;
  }
  Log::LogInfo("查找的路径：  " + data.Follow + "  , 查找到的按钮的名称; " + (cur ? cur->name() : std::string("null")));
  return cur ? cur->GetComponent<Button>() : nullptr;
}

void GuideComponent::PlaceOn(GameObject* control) {
  // The hole is sized first because the frame takes its size from it: a 100 by 40 hole gives a 136
  // by 76 frame.
  if (guideItem) guideItem->SetFollowButton(control ? control->GetComponent<Button>() : nullptr);
  if (control && trans_Boder) {
    trans_Boder->SetPosition(control->position());
    // 18 px around the control: with the veil's 4 px padding the lit square's
    // corners lie 14 px inside the frame, under its rounded ring.
    if (guideItem) trans_Boder->SetSize(guideItem->gameObject()->size() + Vec2{36, 36});
    trans_Boder->SetActive(true);
  } else if (trans_Boder) {
    trans_Boder->SetActive(false);
  }
}

// The weak pointer is locked each frame, so a destroyed control is skipped rather than touched; a
// hidden one leaves the hole and frame where they were.
void GuideComponent::LateUpdate(float) {
  auto control = followed_.lock();
  if (InShow() && control && control->activeInHierarchy()) PlaceOn(control.get());
}

void GuideComponent::SetFollowBtn(Button* button) {
  OnFresh();
  GameObject* control = button ? button->gameObject() : nullptr;
  followed_ = control ? control->weak() : std::weak_ptr<GameObject>{};
  PlaceOn(control);
  followImg = control ? control->GetComponent<Image>() : nullptr;
  // The pass-through needs an Image on the control itself; a button without one is still framed
  // and lit, but the tool gets no target.
  if (eventPenetrateTool) eventPenetrateTool->SetTarget(followImg ? control : nullptr);
  if (veil_) veil_->SetTarget(control);
  // With nothing to light, the overlay steps aside: no veil and no blocked touches.
  if (catcher_) catcher_->raycastTarget = control != nullptr;
  if (veil_) veil_->gameObject()->SetActive(control != nullptr);
}

}  // namespace lp
