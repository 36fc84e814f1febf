#pragma once
// A tween that eases one value (float, Vec2, Vec3 or Color) from its start to its
// end. The start is read when the tween starts; with SetRelative the end is an
// offset added to that start. Values are blended without clamping, so Back and
// Elastic eases overshoot the end as they should.
#include <concepts>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lp {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

namespace tween_math {
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// a + (b - a) * t for any t (not clamped).
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
}  // namespace tween_math

template <TweenValue T>
class ValueTween : public Tween {
 public:
  // The requested end (an offset when relative) and, once started, the actual span.
  const T& EndParameter() const { return end_; }
  const T& StartValue() const { return from_; }
  const T& EndValue() const { return to_; }

 protected:
  ValueTween(T end, float duration) : Tween(duration), end_(end) {}
  virtual T Read() = 0;
  virtual void Write(const T& value) = 0;

  void CaptureStart() override {
    from_ = Read();
    to_ = IsRelative() ? tween_math::Add(from_, end_) : end_;
  }
  // Incremental passes move on by a whole span each: pass k runs from
  // from + k*(to - from) to from + (k+1)*(to - from).
  void ApplyEased(float e, int loop, bool) override {
    float passes = GetLoopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    Write(tween_math::Mix(from_, to_, passes + e));
  }

 private:
  T end_;
  T from_{}, to_{};
};

}  // namespace lp
