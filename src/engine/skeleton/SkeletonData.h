#pragma once
// A parsed rig: the bone hierarchy, slots, skins, events and animations.
// Built once from a JSON rig file (docs/skeleton.md), shared between every
// instance through shared_ptr<const SkeletonData>, never changed afterwards.
//
// Units: design pixels, y up; rotations in degrees, counter-clockwise.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"

namespace lp {

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 for a root bone
  float x = 0, y = 0;  // in the parent bone's space
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float length = 0;  // informational (rig tools); the runtime does not use it
};

struct SlotData {
  std::string name;
  int bone = 0;
  int attachment = -1;  // set-up attachment, index into attachmentNames; -1 none
  Color color;
  bool additive = false;
  // Every attachment name this slot can show, from all skins and timelines.
  std::vector<std::string> attachmentNames;
};

// A picture placed in its slot's bone space. The sprite's quad is `width` x
// `height` design px centred on (x, y), turned by `rotation` and scaled.
struct AttachmentData {
  std::string sprite;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;
  Affine local;  // attachment space -> bone space, precomputed
};

struct SkinData {
  std::string name;
  std::vector<AttachmentData> attachments;
  // table[slot][attachment name index] -> index into attachments, or -1.
  std::vector<std::vector<int>> table;

  const AttachmentData* Find(int slot, int attachment) const;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletonData {
 public:
  // Parses a rig. Malformed input is logged as "skeleton: <name>: <problem>"
  // and answered with null. `name` only labels log lines.
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& rig, std::string_view name = "");
  // Reads and parses a rig file; null (logged) when unreadable or malformed.
  static std::shared_ptr<const SkeletonData> FromFile(const std::string& path);

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<SkinData>& skins() const { return skins_; }
  const std::vector<EventData>& events() const { return events_; }
  const std::vector<Animation>& animations() const { return animations_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindSkin(std::string_view name) const;
  int FindEvent(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // Index of an attachment name within a slot, or -1.
  int FindAttachmentName(int slot, std::string_view name) const;
  // The skin named "default" (always present, possibly empty).
  const SkinData& defaultSkin() const { return skins_[defaultSkin_]; }
  int defaultSkinIndex() const { return defaultSkin_; }

 private:
  friend class SkeletonJsonReader;
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkinData> skins_;
  std::vector<EventData> events_;
  std::vector<Animation> animations_;
  int defaultSkin_ = 0;
};

}  // namespace lp
