/*
 * Holds the live pose of one rig instance on top of shared, read-only rig data. Bones and slots
 * are parallel to the data's lists, so one index serves both. Local bone values and slot states
 * can be changed freely, but world matrices follow only when UpdateWorldTransform runs, so call it
 * after posing.
 */
#include "engine/skeleton/Skeleton.h"

#include <numeric>

#include "engine/core/Log.h"

namespace lp {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Sized before the pose is set, since the set-up functions write by index and add no bones or
  // slots.
  bones_.resize(data_->bones().size());
  slots_.resize(data_->slots().size());
  skin_ = data_->defaultSkinIndex();
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  const auto& setup = data_->bones();
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& b = setup[i];
    bones_[i].x = b.x;
    bones_[i].y = b.y;
    bones_[i].rotation = b.rotation;
    bones_[i].scaleX = b.scaleX;
    bones_[i].scaleY = b.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  const auto& setup = data_->slots();
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = setup[i].attachment;
    slots_[i].color = setup[i].color;
  }
  drawOrder_.resize(slots_.size());
  // Each slot draws at its own index again: 0, 1, 2 and so on.
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

bool Skeleton::SetSkin(std::string_view name) {
  int skin = data_->FindSkin(name);
  if (skin < 0) {
    log::Warn("skeleton: {}: no skin '{}'", data_->name(), name);
    return false;
  }
  skin_ = skin;
  return true;
}

const std::string& Skeleton::skinName() const { return data_->skins()[skin_].name; }

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  int s = data_->FindSlot(slot);
  if (s < 0) return false;
  if (attachment.empty()) {
    slots_[s].attachment = -1;
    return true;
  }
  // Only the name's index is stored. VisibleAttachment resolves it on each request, so a skin
  // change takes effect without touching the slots.
  int a = data_->FindAttachmentName(s, attachment);
  if (a < 0) return false;
  slots_[s].attachment = a;
  return true;
}

const AttachmentData* Skeleton::VisibleAttachment(int slot) const {
  int a = slots_[slot].attachment;
  if (a < 0) return nullptr;
  // The active skin comes first; what it lacks is taken from the default skin.
  if (const AttachmentData* found = data_->skins()[skin_].Find(slot, a)) return found;
  return data_->defaultSkin().Find(slot, a);
}

void Skeleton::UpdateWorldTransform() {
  const Affine rootMatrix = Affine::Translate(position) * Affine::Scale(scale);
  const auto& setup = data_->bones();
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    // A point is scaled, then rotated, then moved, so a bone's own scale does not stretch its
    // offset from the parent.
    Affine local = Affine::Translate({b.x, b.y}) * Affine::Rotate(b.rotation) * Affine::Scale({b.scaleX, b.scaleY});
    int parent = setup[i].parent;  // parents come first, so their world is ready
    // With position (100, 0) and scale 2, a root bone at x = 10 lands at 120.
    b.world = (parent < 0 ? rootMatrix : bones_[parent].world) * local;
  }
}

}  // namespace lp
