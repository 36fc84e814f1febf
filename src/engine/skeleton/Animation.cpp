/*
 * Poses a skeleton from keyed timelines at a single moment. Apply clamps the time once and hands
 * each timeline to a helper along with the set-up data and live part of the same index.
 * Interpolated channels go through Sample, while attachments and draw order just take the key in
 * force. Nothing is remembered between calls, so time may jump either way.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <numeric>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace lp {
namespace {

// Index of the last key whose time is <= t; 0 when t is before every key.
template <typename Key>
size_t KeyAt(const std::vector<Key>& keys, float t) {
  // Needs keys sorted by time. With keys at 0, 1 and 2, t = 1 stops at the key at 2 and gives
  // index 1.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Interpolation weight between key i and key i+1 at time t.
template <typename Key>
float SegmentWeight(const Key& a, const Key& b, float t) {
  float span = b.time - a.time;
  // Two keys at the same time would divide by zero; the later one wins.
  if (span <= 0) return 1;
  return a.curve.Evaluate((t - a.time) / span);
}

// The weight is not clamped, so overshoot carries through: 10 to 20 at 1.1 gives 21.
float Mix(float a, float b, float w) { return a + (b - a) * w; }
Vec2 Mix(Vec2 a, Vec2 b, float w) { return {Mix(a.x, b.x, w), Mix(a.y, b.y, w)}; }
Color Mix(Color a, Color b, float w) {
  return {Mix(a.r, b.r, w), Mix(a.g, b.g, w), Mix(a.b, b.b, w), Mix(a.a, b.a, w)};
}

// Keyed value at time t; `keys` is not empty. Before the first key: `setup`.
template <typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, float t, Value setup) {
  if (t < keys.front().time) return setup;
  size_t i = KeyAt(keys, t);
  // The size test comes first because the last key has no successor to read.
  if (i + 1 >= keys.size() || t <= keys[i].time) return keys[i].value;
  return Mix(keys[i].value, keys[i + 1].value, SegmentWeight(keys[i], keys[i + 1], t));
}

Color ClampColor(Color c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}; }

void ApplyBone(const BoneTimeline& tl, const BoneData& setup, Bone& bone, float t) {
  // Built from the set-up angle, not the current one, so repeated calls do not add up: set-up 30
  // with a sampled 15 gives 45 each time.
  if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, t, 0.0f);
  if (!tl.translate.empty()) {
    Vec2 d = Sample(tl.translate, t, Vec2{0, 0});
    bone.x = setup.x + d.x;
    bone.y = setup.y + d.y;
  }
  if (!tl.scale.empty()) {
    // The fallback is 1, the neutral factor, where the offsets above use 0.
    Vec2 s = Sample(tl.scale, t, Vec2{1, 1});
    bone.scaleX = setup.scaleX * s.x;
    bone.scaleY = setup.scaleY * s.y;
  }
}

void ApplySlot(const SlotTimeline& tl, const SlotData& setup, Slot& slot, float t) {
  if (!tl.attachment.empty())
    slot.attachment = t < tl.attachment.front().time ? setup.attachment : tl.attachment[KeyAt(tl.attachment, t)].attachment;
  // An overshooting curve can push a channel out of range, hence the clamp.
  if (!tl.color.empty()) slot.color = ClampColor(Sample(tl.color, t, setup.color));
}

void ApplyDrawOrder(const std::vector<DrawOrderKey>& keys, std::vector<int>& order, float t) {
  const DrawOrderKey& key = keys[KeyAt(keys, t)];
  // KeyAt also gives 0 before the first key, so the time has to be tested separately. The set-up
  // order is refilled in place and relies on the list already having its full size.
  if (t < keys.front().time || key.order.empty()) {
    std::iota(order.begin(), order.end(), 0);
  } else {
    order = key.order;
  }
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
  float t = Clamp(time, 0, duration);
  const auto& boneSetup = skeleton.data().bones();
  auto& bonesNow = skeleton.bones();
  for (const BoneTimeline& tl : bones) ApplyBone(tl, boneSetup[tl.bone], bonesNow[tl.bone], t);
  auto& slotsNow = skeleton.slots();
  const auto& slotSetup = skeleton.data().slots();
  for (const SlotTimeline& tl : slots) ApplySlot(tl, slotSetup[tl.slot], slotsNow[tl.slot], t);
  if (!drawOrder.empty()) ApplyDrawOrder(drawOrder, skeleton.drawOrder(), t);
}

}  // namespace lp
