#pragma once
// Factories for tweens that are not tied to a transform property. Every tween
// made here is registered with the current TweenManager and starts on its next
// Tick. To tie one to an object (so that it dies with it), call SetTarget:
//
//   Tweens::To([img] { return img->color(); }, [img](Color c) { img->SetColor(c); },
//              Color::Clear(), 0.35f)->SetTarget(img->gameObject());
//
// The getter and setter are called only while the bound object lives.
#include <functional>
#include <type_traits>

#include "engine/core/InlineFunction.h"
#include "engine/tween/ValueTween.h"

namespace lp::Tweens {

namespace detail {
template <TweenValue T>
class FunctionTween final : public ValueTween<T> {
 public:
  FunctionTween(InlineFunction<T()> getter, InlineFunction<void(T)> setter, T end, float duration)
      : ValueTween<T>(end, duration), getter_(std::move(getter)), setter_(std::move(setter)) {}

 protected:
  T Read() override { return getter_ ? getter_() : T{}; }
  void Write(const T& value) override { if (setter_) setter_(value); }

 private:
  InlineFunction<T()> getter_;
  InlineFunction<void(T)> setter_;
};

void RegisterNew(const TweenPtr& tween);
}  // namespace detail

// Eases the value behind getter/setter to `end` over `duration` seconds.
template <TweenValue T>
TweenPtr To(std::type_identity_t<InlineFunction<T()>> getter,
            std::type_identity_t<InlineFunction<void(T)>> setter, T end, float duration) {
  TweenPtr t = MakeTween<detail::FunctionTween<T>>(std::move(getter), std::move(setter), end, duration);
  detail::RegisterNew(t);
  return t;
}

// Integer or double end values for float tweens.
template <typename N>
  requires(std::is_arithmetic_v<N> && !std::same_as<N, float>)
TweenPtr To(InlineFunction<float()> getter, InlineFunction<void(float)> setter, N end, float duration) {
  return To<float>(std::move(getter), std::move(setter), static_cast<float>(end), duration);
}

// A pure value from `from` to `to`; onUpdate receives each new value.
template <TweenValue T>
TweenPtr Value(T from, std::type_identity_t<T> to, float duration,
               std::type_identity_t<InlineFunction<void(T)>> onUpdate) {
  return To<T>([from] { return from; }, std::move(onUpdate), to, duration);
}

// Calls fn after `seconds` of scene time (an empty tween's OnComplete).
TweenPtr DelayedCall(float seconds, TweenCallback fn);

}  // namespace lp::Tweens
