#pragma once
// The component that shows an animated rig on a scene object: it owns a
// Skeleton and its AnimationState, advances them in Update and hands the
// renderer one quad per visible slot attachment, back to front.
//
// Quad transform: the object's WorldMatrix() * bone world * attachment local;
// quad colour: color * skeleton colour * slot colour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteQuad.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace lp {

class SkeletonAnimation : public Component, public QuadSource {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }

  // Replaces the rig: a fresh skeleton in the set-up pose with nothing
  // playing. Null leaves the component empty (it draws nothing).
  void SetData(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return skeleton_ != nullptr; }

  // Plays `name` on track 0 from its start and poses the skeleton at once.
  // The game resets to the set-up pose before each change (SetToSetupPose);
  // without it, what the new animation does not key keeps the old pose.
  bool PlayAnimation(std::string_view name, bool loop, SkeletonCompleteCallback onComplete = {});
  void SetToSetupPose();
  bool SetSkin(std::string_view name);
  // Name of the animation on track 0, or empty.
  const std::string& AnimationName() const;

  float timeScale() const;
  void SetTimeScale(float scale);  // 0 freezes; negative counts as 0
  void SetEventCallback(SkeletonEventCallback cb);
  void SetCompleteCallback(SkeletonCompleteCallback cb);

  // Mirrors the rig horizontally (the rigs face right unflipped).
  void SetFlipX(bool flip);
  bool flipX() const { return flipX_; }

  Color color = Color::White();  // tints the whole rig (fades)

  Skeleton* skeleton() { return skeleton_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }

  void Update(float dt) override;
  void CollectQuads(std::vector<SpriteQuad>& out) const override;

 private:
  void Pose();

  std::unique_ptr<Skeleton> skeleton_;
  // Shared so that a callback may replace the rig while the old state is still
  // inside its Update.
  std::shared_ptr<AnimationState> state_;
  // Settings made before a rig arrives, kept for it.
  float timeScale_ = 1;
  bool flipX_ = false;
  SkeletonEventCallback onEvent_;
  SkeletonCompleteCallback onComplete_;
};

}  // namespace lp
