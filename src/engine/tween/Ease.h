#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress.
// Every curve starts at exactly 0 and ends at exactly 1; Back and Elastic
// overshoot in between, Bounce stays within [0, 1].
//
// A tween given no ease uses kDefaultEase (OutQuad): a quick start that settles
// gently. Sequences default to Linear so that their timeline runs at clock speed.
namespace lp {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

// "OutQuad" and so on; "?" for a value outside the enum.
const char* EaseName(Ease ease);

}  // namespace lp
