#pragma once
// A named animation of a rig: keyed timelines for bones and slots, draw-order
// changes and named events. Times are seconds from the animation's start.
//
// Bone values are relative to the set-up pose: rotation (degrees, CCW) and
// translation (design px, in the parent bone's space) are added to it, scale
// multiplies it. Slot colours and attachments are absolute.
//
// Sampling: between two keys the value follows the curve of the earlier key;
// before its first key a timeline gives the set-up value, after its last key
// the last key's value. Applying writes only what a timeline keys: everything
// else keeps its current pose (reset with Skeleton::SetToSetupPose).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Curve.h"

namespace lp {

class Skeleton;

struct FloatKey {
  float time = 0;
  float value = 0;
  Curve curve;
};

struct Vec2Key {
  float time = 0;
  Vec2 value;
  Curve curve;
};

struct ColorKey {
  float time = 0;
  Color value;
  Curve curve;
};

// Switches the visible attachment of a slot; attachment -1 hides it.
struct AttachmentKey {
  float time = 0;
  int attachment = -1;  // index into the slot's attachment names
};

// A full draw order (slot indices, back to front); empty means the set-up order.
struct DrawOrderKey {
  float time = 0;
  std::vector<int> order;
};

struct EventKey {
  float time = 0;
  int event = 0;  // index into SkeletonData::events
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<FloatKey> rotate;
  std::vector<Vec2Key> translate;
  std::vector<Vec2Key> scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct Animation {
  std::string name;
  float duration = 0;  // seconds; at least the time of the last key
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<DrawOrderKey> drawOrder;
  std::vector<EventKey> events;  // sorted by time

  // Poses the skeleton at `time` seconds (clamped to [0, duration]).
  void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace lp
