#pragma once
// The shared tween effects: the press effect every button runs before its
// action (with an optional leave confirmation), the opening pop and closing
// shrink of popups, and the endless breathing that draws the eye to an item.
#include <functional>

#include "engine/tween/Sequence.h"

namespace lp {

class GameObject;
class Image;

struct TweenEffect {
  using Action = std::function<void()>;

  // Grows the button to 1.1 in 0.2 s and back to 1 in 0.1 s, then calls
  // clickcallBack, or with Showtips first asks for confirmation in the message
  // popup (text 10082, confirm and cancel); confirming calls clickcallBack.
  // A null button raises GameError("button为空").
  static void BtnClickEffect(GameObject* btn, bool Showtips, Action clickcallBack);
  // Scale 0 -> 1.1 in 0.2 s -> 1 in 0.1 s, then complete. Null: complete at once.
  static void TipsViewEffect(GameObject* transform, Action complete);
  // Scale to 0 in 0.3 s while the backdrop (may be null) fades out in 0.35 s,
  // then complete. Null transform: complete at once.
  static void TipsViewCloseEffect(GameObject* transform, Image* backMaskBg, Action complete);
  // Scale to changeBigSize in timerBig s, then to changeSamllSize in timerSmall
  // s, looping without end; the caller keeps it and kills it to stop.
  static SequencePtr BreatheLoopTweenEffect(GameObject* transform, float timerBig, float timerSmall,
                                            float changeBigSize, float changeSamllSize);

  // The named breathings: seconds to grow and to shrink back, the two sizes.
  struct Breathe {
    float timerBig, timerSmall, bigSize, smallSize;
  };
  static constexpr Breathe kRewardBreathe{1, 1, 1.1f, 1};     // a reward button with something to give
  static constexpr Breathe kSignBreathe{0.7f, 0.7f, 1.2f, 1};  // the counter's sign-in icon
  static constexpr Breathe kStepHintBreathe{0.2f, 0.15f, 1.1f, 1};  // a station's next control
  static constexpr Breathe kPlateHintBreathe{0.3f, 0.2f, 1.1f, 1};  // the plate waiting for the dish
  static SequencePtr BreatheLoopTweenEffect(GameObject* transform, const Breathe& breathe) {
    return BreatheLoopTweenEffect(transform, breathe.timerBig, breathe.timerSmall, breathe.bigSize, breathe.smallSize);
  }

  static constexpr int kLeaveConfirmText = 10082;
};

}  // namespace lp
