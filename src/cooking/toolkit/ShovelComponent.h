#pragma once
// The stir-fry's spatula. It slides in to its working place, reports every
// drag frame spent over the wok (Event_OnShovel) and, when sent away, goes
// home with the next drag frame that reaches it. Its collider (tag "Shovel")
// pushes the loose pieces about.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"

namespace lp {

class FingerComponent;
class Image;

class ShovelComponent : public DropItemBase {
 public:
  using Action = std::function<void()>;

  Image* img_Self = nullptr;
  bool canDrop = false;
  bool level = true;             // sent away
  std::string tag_Target;
  Vec3 pos_Init;                 // home, local
  Vec3 pos_Target;               // working place, local
  Vec3 pos_FingerTarget;         // world
  FingerComponent* fingerComponent = nullptr;
  Action Event_OnShovel;

  static constexpr float kEnterSeconds = 0.85f;
  static constexpr float kHomeSeconds = 0.7f;
  static constexpr float kBackSeconds = 0.2f;
  static constexpr float kFingerDelay = 3.0f;

  void SetData(Vec3 fingerTargetpos, Vec3 moveTargetPos, const std::string& targetTag);
  // true brings the spatula in.
  void SetEnter(bool enter);
  // true sends it away (it goes home at the next drag frame).
  void SetLevel(bool leave);
  void OnClose();

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void Return();
  bool returning_ = false;
};

}  // namespace lp
