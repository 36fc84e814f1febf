#pragma once
// One icon of the sequencer's kind row: the kind's badge (greyed while
// pending), two link fills "StepFinshTips1/2" toward the next icon and an
// "Effect" anchor for the unlock burst.
#include <cstdint>
#include <functional>

#include "data/FoodData.h"
#include "data/StepMoveData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class Image;

class StepMoveItem : public Component {
 public:
  using Action = std::function<void()>;

  // Finds the children; records InitLocalPos. Safe to call more than once.
  void Init();
  // Shows kind `stepId` of `fooddata`, greyed unless `isfrist`; both fills at 0.
  // A kind <= 0 raises GameError.
  void SetData(int32_t stepId, const FoodData& fooddata, bool isfrist);
  // Fills StepFinshTips1 0 -> 1 in 1 s, then StepFinshTips2 0 -> 1 in 1 s, then oncomplete.
  void StepMoveFinshTween(Action oncomplete);
  // Ungreys the icon, pops it to 1.1 and back (0.5 s each), sound 40 and the
  // unlock burst; `complete` when the burst ends (1.2 s).
  void StepMoveNextChangeSprite(Action complete);

  // Lays the two link strips across the gap to the next icon, `distance`
  // design px away (centre to centre); 0 hides them (the last icon).
  void SetLinkTo(float distance);

  // The icon record of kind `stepId` in dish `foodId`: the kind itself, except
  // the packet-stuffing icons of dishes 6, 4, 15 and 13 (15..18).
  static int32_t StepMoveDataIdOf(int32_t stepId, int32_t foodId);

  int32_t StepId = 0;
  const StepMoveData* stepMoveData = nullptr;
  Vec3 InitLocalPos;
  Image* icon() const { return icon_; }
  Image* fill1() const { return fill1_; }
  Image* fill2() const { return fill2_; }

  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kBurstSeconds = 1.2f;
  static constexpr int kLightSound = 40;

 private:
  bool initialised_ = false;
  Image* icon_ = nullptr;
  Image* fill1_ = nullptr;
  Image* fill2_ = nullptr;
  GameObject* effect_ = nullptr;
  GameObject* linkBg1_ = nullptr;
  GameObject* linkBg2_ = nullptr;
  GameObject* done_ = nullptr;  // the tick shown once the kind is cooked
};

}  // namespace lp
