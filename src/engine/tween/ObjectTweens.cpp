/*
 * Builds tweens that read and write one property of a scene object through plain function
 * pointers. The DO functions pick an accessor pair and a goal, create either a PropertyTween or a
 * WobbleTween, and pass it through Bind, which attaches the object before registering the tween
 * with the manager. From then on the base class drives it: the start value is read when the tween
 * starts, and later steps write computed values. Both tween types ask Target() for the object at
 * each access, so a destroyed object is skipped and not dereferenced.
 */
#include "engine/tween/ObjectTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace lp {
namespace {

// Eases one property of the bound object, read and written through plain
// functions (no per-tween closure). Touches the object only while it lives.
template <TweenValue T>
class PropertyTween final : public ValueTween<T> {
 public:
  using Getter = T (*)(const GameObject&);
  using Setter = void (*)(GameObject&, const T&);
  // The end value and duration go to the base class; only the accessor pair is kept here. The
  // accessors must be captureless functions, so what they need has to come from the object passed
  // in.
  PropertyTween(Getter get, Setter set, T end, float duration)
      : ValueTween<T>(end, duration), get_(get), set_(set) {}

 protected:
  T Read() override {
    GameObject* o = this->Target();
    // A zero value stands in when there is no live target; Write then does nothing, so it never
    // reaches an object.
    return o ? get_(*o) : T{};
  }
  void Write(const T& value) override {
    if (GameObject* o = this->Target()) set_(*o, value);
  }

 private:
  Getter get_;
  Setter set_;
};

// The shared last step of the factories. The tween has already been built when the object is
// checked, so callers get a usable pointer in both cases.
TweenPtr Bind(GameObject* object, TweenPtr tween, const char* what) {
  if (!object) {
    log::Warn("{}: no object to tween", what);
    // No callback has been attached yet, so this kill runs silently. The dead tween still accepts
    // setters, but a Sequence refuses to adopt it.
    tween->Kill();  // inert, never registered
    return tween;
  }
  // The target is set before registration, so the manager never receives a tween from here that is
  // not yet bound.
  tween->SetTarget(object);
  TweenManager::Register(tween);
  return tween;
}

// T fixes the accessor signatures as well as the blended type, so a getter and setter of different
// types do not compile. The name in what is used only for the null-object warning.
template <TweenValue T>
TweenPtr Make(GameObject* object, const char* what, typename PropertyTween<T>::Getter get,
              typename PropertyTween<T>::Setter set, T end, float duration) {
  return Bind(object, MakeTween<PropertyTween<T>>(get, set, end, duration), what);
}

// ---- property accessors

Vec3 WorldPos(const GameObject& o) { return o.position(); }
void SetWorldPos(GameObject& o, const Vec3& v) { o.SetPosition(v); }
float WorldX(const GameObject& o) { return o.position().x; }
// The position is read afresh on each write and only x is replaced. An x tween and a y tween can
// therefore run on one object together, whereas a full DOMove would overwrite both axes.
void SetWorldX(GameObject& o, const float& x) { Vec3 p = o.position(); p.x = x; o.SetPosition(p); }
float WorldY(const GameObject& o) { return o.position().y; }
void SetWorldY(GameObject& o, const float& y) { Vec3 p = o.position(); p.y = y; o.SetPosition(p); }
Vec3 LocalPos(const GameObject& o) { return o.localPosition(); }
void SetLocalPos(GameObject& o, const Vec3& v) { o.SetLocalPosition(v); }
float LocalX(const GameObject& o) { return o.localPosition().x; }
// Same read-modify-write as for world x, so local y and z keep whatever other code has given them.
void SetLocalX(GameObject& o, const float& x) { Vec3 p = o.localPosition(); p.x = x; o.SetLocalPosition(p); }
float LocalY(const GameObject& o) { return o.localPosition().y; }
void SetLocalY(GameObject& o, const float& y) { Vec3 p = o.localPosition(); p.y = y; o.SetLocalPosition(p); }
Vec2 Anchored(const GameObject& o) { return o.anchoredPosition(); }
void SetAnchored(GameObject& o, const Vec2& v) { o.SetAnchoredPosition(v); }
float WorldRotZ(const GameObject& o) { return o.worldRotationZ(); }
void SetWorldRotZ(GameObject& o, const float& z) { o.SetWorldRotationZ(z); }
Vec3 LocalEuler(const GameObject& o) { return o.localEulerAngles(); }
void SetLocalEuler(GameObject& o, const Vec3& e) { o.SetLocalEulerAngles(e); }
Vec3 Scale(const GameObject& o) { return o.localScale(); }
void SetScale(GameObject& o, const Vec3& s) { o.SetLocalScale(s); }
Vec2 SizeDelta(const GameObject& o) { return o.sizeDelta(); }
void SetSizeDelta(GameObject& o, const Vec2& s) { o.SetSizeDelta(s); }

// ---- punch and shake

enum class Wobble { Punch, Shake };

// Offsets a Vec3 property from its start value by a wave that dies out to zero.
class WobbleTween final : public Tween {
 public:
  using Getter = Vec3 (*)(const GameObject&);
  using Setter = void (*)(GameObject&, const Vec3&);
  // A vibrato below 1 is raised to 1, so there is at least one swing or one change of direction.
  WobbleTween(Wobble kind, Getter get, Setter set, Vec3 amount, float duration, int vibrato)
      : Tween(duration), kind_(kind), get_(get), set_(set), amount_(amount),
        vibrato_(std::max(1, vibrato)), seed_(NextSeed()) {
    // Set directly because SetEase calls shared_from_this, which needs an owning shared_ptr that
    // does not exist during construction. Linear progress makes the wave fade evenly over the
    // duration.
    ease_ = Ease::Linear;
  }

 protected:
  // Taken once, when the tween starts, so a delayed wobble is centred on the value the property
  // has after the delay.
  void CaptureStart() override {
    if (GameObject* o = Target()) base_ = get_(*o);
  }
  void ApplyEased(float e, int, bool) override {
    // The offset is added to the captured base, not to the current value, so errors do not build
    // up from frame to frame. The loop index and direction are ignored. At e = 1 the fade is 0 and
    // the base value is restored.
    if (GameObject* o = Target()) set_(*o, base_ + Offset(e));
  }

 private:
  static uint32_t NextSeed() {
    static uint32_t counter = 0x9e3779b9u;
    // The counter is shared by all wobbles, so successive tweens get different seeds and do not
    // shake in step. Unsigned overflow simply wraps.
    return counter += 0x6d2b79f5u;
  }
  // A pure hash: the same n gives the same result, which lets Offset recompute a direction at any
  // time without storing it. The low 24 bits fit a float exactly; 0 maps to -1 and the largest
  // value to about 1.
  static float Noise(uint32_t n) {  // in [-1, 1]
    n ^= n >> 16; n *= 0x7feb352du; n ^= n >> 15; n *= 0x846ca68bu; n ^= n >> 16;
    return static_cast<float>(n & 0xffffff) / static_cast<float>(0x7fffff) - 1.0f;
  }
  Vec3 Direction(uint32_t step) const {
    // Three values are used per step, hence the stride of 3: neighbouring steps share no
    // component.
    uint32_t k = seed_ + step * 3u;
    return {Noise(k), Noise(k + 1), Noise(k + 2)};
  }
  Vec3 Offset(float t) const {
    float fade = 1 - t;
    // Each unit of vibrato is half a sine wave, so swings alternate between the two sides. With
    // vibrato 10 and t = 0.05 the sine is 1 and the offset is 0.95 of the amount.
    if (kind_ == Wobble::Punch)
      return amount_ * (fade * std::sin(t * static_cast<float>(vibrato_) * kPi));
    // The whole part selects a direction and the fraction blends towards the next one, which
    // avoids jumps between steps. With vibrato 10 and t = 0.25, s is 2.5: halfway between
    // directions 2 and 3, at 0.75 strength.
    float s = t * static_cast<float>(vibrato_);
    auto step = static_cast<uint32_t>(s);
    Vec3 d = Vec3::Lerp(Direction(step), Direction(step + 1), s - static_cast<float>(step));
    return {amount_.x * d.x * fade, amount_.y * d.y * fade, amount_.z * d.z * fade};
  }

  Wobble kind_;
  Getter get_;
  Setter set_;
  Vec3 amount_;
  int vibrato_;
  uint32_t seed_;
  Vec3 base_{};
};

}  // namespace

TweenPtr DOMove(GameObject* o, Vec3 world, float d) { return Make<Vec3>(o, "DOMove", WorldPos, SetWorldPos, world, d); }
TweenPtr DOMoveX(GameObject* o, float x, float d) { return Make<float>(o, "DOMoveX", WorldX, SetWorldX, x, d); }
TweenPtr DOMoveY(GameObject* o, float y, float d) { return Make<float>(o, "DOMoveY", WorldY, SetWorldY, y, d); }
TweenPtr DOLocalMove(GameObject* o, Vec3 local, float d) {
  return Make<Vec3>(o, "DOLocalMove", LocalPos, SetLocalPos, local, d);
}
TweenPtr DOLocalMoveX(GameObject* o, float x, float d) { return Make<float>(o, "DOLocalMoveX", LocalX, SetLocalX, x, d); }
TweenPtr DOLocalMoveY(GameObject* o, float y, float d) { return Make<float>(o, "DOLocalMoveY", LocalY, SetLocalY, y, d); }
TweenPtr DOAnchorPos(GameObject* o, Vec2 p, float d) { return Make<Vec2>(o, "DOAnchorPos", Anchored, SetAnchored, p, d); }
TweenPtr DORotate(GameObject* o, float z, float d) { return Make<float>(o, "DORotate", WorldRotZ, SetWorldRotZ, z, d); }
// Only z is forwarded, so the float overload holds the single implementation and its name appears
// in the warning.
TweenPtr DORotate(GameObject* o, Vec3 euler, float d) { return DORotate(o, euler.z, d); }
TweenPtr DOLocalRotate(GameObject* o, Vec3 euler, float d) {
  return Make<Vec3>(o, "DOLocalRotate", LocalEuler, SetLocalEuler, euler, d);
}
TweenPtr DOScale(GameObject* o, Vec3 s, float d) { return Make<Vec3>(o, "DOScale", Scale, SetScale, s, d); }
TweenPtr DOScale(GameObject* o, float s, float d) { return DOScale(o, Vec3{s, s, s}, d); }
TweenPtr DOSizeDelta(GameObject* o, Vec2 s, float d) { return Make<Vec2>(o, "DOSizeDelta", SizeDelta, SetSizeDelta, s, d); }

TweenPtr DOPunchScale(GameObject* o, Vec3 punch, float d, int vibrato) {
  return Bind(o, MakeTween<WobbleTween>(Wobble::Punch, Scale, SetScale, punch, d, vibrato), "DOPunchScale");
}

// The duration comes before the strength here, unlike DOPunchScale, where the vector comes first.
TweenPtr DOShakePosition(GameObject* o, float d, Vec3 strength, int vibrato) {
  return Bind(o, MakeTween<WobbleTween>(Wobble::Shake, WorldPos, SetWorldPos, strength, d, vibrato),
              "DOShakePosition");
}

}  // namespace lp
