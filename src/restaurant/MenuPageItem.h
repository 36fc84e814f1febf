#pragma once
// One leaf of the menu book ("Page1..4" under "Bg/Center"): four dish slots
// "FoodItem1..4", the page decoration "Icon_Img" and the "coming soon" note.
// A leaf turns about the spine: local euler y 0 lies flat on the right, 180 is
// turned over to the left (the engine draws it narrowing and mirrored past 90),
// and its slots then take y -180 so that they read the right way round.
#include <array>
#include <vector>

#include "data/FoodData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lp {

class MenuFoodItem;
class Text;

class MenuPageItem : public Component {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kComingSoonText = 10026;

  // Finds the slots (adding MenuFoodItem where missing), hides the note (once).
  void Init();
  // Fills the four slots; a missing list raises GameError, a list of another
  // length is logged and ignored. A page without any dish shows the note.
  void SetPageData(const std::vector<const FoodData*>* foods);
  // Lies flat on the right at once / turned to the left at once.
  void PageToRight();
  void PageToLeft();
  // Slots' local rotation: (0, -180, 0) on a leaf turned left, zero on the right.
  // A turned leaf also mirrors its slots' x so that its page reads in the same
  // order as a right page (first dish top left).
  void SetSlotsTurned(bool turned);
  // Pulses the first slot that shows dish `id`.
  void OnMenuFoodItemTips(int32_t id);
  // Back to rest for a closed menu: identity rotation, note hidden, slots reset.
  void ResetPage();

  std::array<MenuFoodItem*, kSlots> pageItems{};
  Text* txt_TipsCoomingsoon = nullptr;
  GameObject* obj_IconImg = nullptr;
  bool allIsNull = false;
  int pageIndex = 0;
  const Vec3 vec_TweenLeft{0, 180, 0};
  const Vec3 vec_TweenRight{0, 0, 0};
  TweenPtr tween1, tween2;

 private:
  bool initialised_ = false;
  std::array<Vec2, kSlots> slotPos_{};  // the slots' anchored places on a leaf lying on the right
};

}  // namespace lp
