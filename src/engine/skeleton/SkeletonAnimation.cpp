/*
 * Runs one rig per component: the animation state writes a pose into the skeleton, the skeleton
 * turns it into bone matrices, and CollectQuads reads those to emit quads. SetData creates and
 * drops the skeleton and the state together, so testing either one covers both. Speed, flip and
 * the two callbacks are also stored in the component, so they can be set before a rig exists and
 * are applied to each new one.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/scene/GameObject.h"

namespace lp {
namespace {
const std::string kNone;
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
  if (state_) state_->ClearTrack();  // an Update in progress stops at once
  if (!data) {
    skeleton_.reset();
    state_.reset();
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_shared<AnimationState>(std::move(data));
  state_->SetTimeScale(timeScale_);
  state_->SetEventCallback(onEvent_);
  state_->SetCompleteCallback(onComplete_);
  // Also runs UpdateWorldTransform, so the new rig has usable matrices before the first Update.
  SetFlipX(flipX_);
}

bool SkeletonAnimation::PlayAnimation(std::string_view name, bool loop, SkeletonCompleteCallback onComplete) {
  if (!state_) return false;
  if (!state_->SetAnimation(name, loop, std::move(onComplete))) return false;
  Pose();
  return true;
}

void SkeletonAnimation::SetToSetupPose() {
  if (!skeleton_) return;
  skeleton_->SetToSetupPose();
  skeleton_->UpdateWorldTransform();
}

bool SkeletonAnimation::SetSkin(std::string_view name) { return skeleton_ && skeleton_->SetSkin(name); }

const std::string& SkeletonAnimation::AnimationName() const { return state_ ? state_->AnimationName() : kNone; }

float SkeletonAnimation::timeScale() const { return timeScale_; }

void SkeletonAnimation::SetTimeScale(float scale) {
  // NaN fails the comparison too and ends up as 0.
  timeScale_ = scale > 0 ? scale : 0;
  if (state_) state_->SetTimeScale(timeScale_);
}

void SkeletonAnimation::SetEventCallback(SkeletonEventCallback cb) {
  onEvent_ = std::move(cb);
  if (state_) state_->SetEventCallback(onEvent_);
}

void SkeletonAnimation::SetCompleteCallback(SkeletonCompleteCallback cb) {
  onComplete_ = std::move(cb);
  if (state_) state_->SetCompleteCallback(onComplete_);
}

void SkeletonAnimation::SetFlipX(bool flip) {
  flipX_ = flip;
  if (!skeleton_) return;
  // Starting from the magnitude makes repeated calls harmless: -2 flipped again stays -2.
  float sx = std::fabs(skeleton_->scale.x);
  skeleton_->scale.x = flip ? -sx : sx;
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Update(float dt) {
  if (!state_) return;
  std::shared_ptr<AnimationState> running = state_;
  running->Update(dt);
  // Tests state_, not `running`: after a swap the new rig is posed, after SetData(null) nothing
  // is.
  if (state_) Pose();  // a callback may have swapped the rig out
}

// Needs a rig; both callers check state_ first.
void SkeletonAnimation::Pose() {
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::CollectQuads(std::vector<SpriteQuad>& out) const {
  if (!skeleton_) return;
  const Affine objectWorld = gameObject() ? gameObject()->WorldMatrix() : Affine{};
  const Color tint = color * skeleton_->color;
  const auto& slotData = skeleton_->data().slots();
  const auto& bones = skeleton_->bones();
  const auto& slots = skeleton_->slots();
  const auto& order = skeleton_->drawOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    int s = order[i];
    const AttachmentData* att = skeleton_->VisibleAttachment(s);
    if (!att) continue;
    Color c = tint * slots[s].color;
    if (c.a <= 0) continue;
    SpriteQuad q;
    // Points at the string inside the rig data, so the quad must not outlive that data.
    q.sprite = &att->sprite;
    q.transform = objectWorld * bones[slotData[s].bone].world * att->local;
    q.size = {att->width, att->height};
    q.color = c;
    q.additive = slotData[s].additive;
    // Hidden slots leave gaps: if only the first and third are visible, the orders are 0 and 2.
    q.order = static_cast<float>(i);
    out.push_back(q);
  }
}

}  // namespace lp
