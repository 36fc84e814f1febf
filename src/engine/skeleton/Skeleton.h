#pragma once
// One posable instance of a rig: the current local values of every bone, the
// visible attachment and colour of every slot, the draw order and the skin.
// Animations write into it; UpdateWorldTransform turns the local values into
// bone-to-skeleton matrices for drawing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace lp {

struct Bone {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local, see BoneData
  Affine world;  // bone space -> skeleton space, valid after UpdateWorldTransform
};

struct Slot {
  int attachment = -1;  // index into SlotData::attachmentNames; -1 hides
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  // Bones, slots and draw order back to the set-up pose (the skin stays).
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // Attachments are looked up in the current skin first, then in "default".
  // Unknown names are logged and leave the skin unchanged (returns false).
  bool SetSkin(std::string_view name);
  const std::string& skinName() const;

  // Shows the named attachment in a slot (empty name hides it); false when the
  // slot or the name is unknown.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  // The attachment a slot currently shows, or null.
  const AttachmentData* VisibleAttachment(int slot) const;

  void UpdateWorldTransform();

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Slot indices, back to front.
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }

  // Placement of the skeleton's origin in its owner's space; a negative scale
  // mirrors the whole rig (facing the other way).
  Vec2 position;
  Vec2 scale{1, 1};
  Color color;  // tints every slot

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  int skin_ = 0;
};

}  // namespace lp
