/*
 * Runs one hint at a time on a pooled hand: Prepare places the hand invisible, StartDelayed arms
 * the wait, Update counts it down and BeginHint shows the hand and starts its motion. HidleTips
 * ends the hint at whatever stage it is, and OnClose also gives the object back to the pool. The
 * static helpers wrap this for items that keep a finger pointer of their own, which may still be
 * null.
 */
#include "cooking/toolkit/FingerComponent.h"

#include <exception>

#include "shell/ItemPool.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {

void FingerComponent::Awake() { skeletonGraphic = gameObject()->GetComponentInChildren<SkeletonAnimation>(true); }

FingerComponent* FingerComponent::TakeFromPool() {
  GameObject* object = ItemPool::GetNewItem(UIItemType::Animation_Finger);
  if (!object) return nullptr;
  auto* finger = object->GetComponent<FingerComponent>();
  return finger ? finger : object->AddComponent<FingerComponent>();
}

void FingerComponent::ShowDropHint(FingerComponent*& finger, GameObject* parent, Vec3 from, Vec3 to, float delay) {
  if (!finger) finger = TakeFromPool();
  if (finger) finger->ShowDropTips(parent, from, to, delay);
}

void FingerComponent::HideHint(FingerComponent* finger) {
  if (finger) finger->HidleTips();
}

// The caller's pointer is cleared, so the next ShowDropHint takes a new finger instead of one that
// the pool may have lent elsewhere.
void FingerComponent::Release(FingerComponent*& finger) {
  if (finger) {
    finger->HidleTips();
    finger->OnClose();
  }
  finger = nullptr;
}

bool FingerComponent::IsVisible() const {
  return gameObject()->activeInHierarchy() && !pending_ && handColor_.a > 0;
}

void FingerComponent::SetHandColor(Color c) {
  handColor_ = c;
  if (skeletonGraphic) skeletonGraphic->color = c;
}

void FingerComponent::KillDragLoop() {
  if (drop_Tips && drop_Tips->IsActive()) drop_Tips->Kill();
  drop_Tips.reset();
}

void FingerComponent::Prepare(GameObject* parent, Vec3 initPos, float timer) {
  KillDragLoop();
  deletyTimer = timer == 0 ? kDefaultDelay : timer;
  GameObject* self = gameObject();
  self->SetParent(parent, false);
  self->SetLocalScale(Vec3::One());
  self->SetLocalEulerAngles({0, 0, 0});
  self->SetActive(true);
  pos_Init = initPos;
  self->SetPosition(initPos);
  SetHandColor(color_Hidle);
  pending_ = false;
}

void FingerComponent::StartDelayed(Mode mode) {
  // Under an inactive parent the hint is not armed, and the hand stays invisible until a new Show
  // call.
  if (!gameObject()->activeInHierarchy()) return;
  mode_ = mode;
  waited_ = 0;
  pending_ = true;
}

void FingerComponent::ShowDropTips(GameObject* parent, Vec3 initPos, Vec3 targetPos, float timer) {
  Prepare(parent, initPos, timer);
  pos_target = targetPos;
  StartDelayed(Mode::Drop);
}

void FingerComponent::ShowClickTips(GameObject* parent, Vec3 initPos, float timer) {
  Prepare(parent, initPos, timer);
  StartDelayed(Mode::Click);
}

void FingerComponent::Update(float dt) {
  if (!pending_) return;
  waited_ += dt;
  // The small margin absorbs rounding in the summed frame times: with a delay of 0.5, a sum of
  // 0.499995 already counts as reached.
  if (waited_ + 1e-5f < deletyTimer) return;
  // Cleared before BeginHint, so that a hint that throws is logged once and not tried again on the
  // next frame.
  pending_ = false;
  try {
    BeginHint();
  } catch (const std::exception& e) {
    Log::LogErr(std::string("手指提示开始失败: ") + e.what());
  }
}

void FingerComponent::BeginHint() {
  if (skeletonGraphic) {
    skeletonGraphic->SetToSetupPose();
    skeletonGraphic->PlayAnimation(mode_ == Mode::Drop ? "idle" : "click", true);
  }
  SetHandColor(color_Show);
  if (mode_ != Mode::Drop) return;
  GameObject* self = gameObject();
  std::weak_ptr<GameObject> weak = self->weak();
  Vec3 back = pos_Init;
  // Each round slides for 1.2 s, then jumps back to the start, until KillDragLoop ends it. The
  // callback holds only a weak pointer, so it does nothing once the object is gone.
  drop_Tips = Sequence::Create()
                  ->Append(DOMove(self, pos_target, kDragSeconds))
                  ->AppendCallback([weak, back] {
                    if (auto o = weak.lock()) o->SetPosition(back);
                  })
                  ->SetLoops(-1)
                  ->SetTarget(self);
}

void FingerComponent::HidleTips() {
  try {
    KillDragLoop();
    if (skeletonGraphic) skeletonGraphic->SetToSetupPose();
    SetHandColor(color_Show);
    pending_ = false;
    gameObject()->SetActive(false);
  } catch (const std::exception& e) {
    Log::LogErr(std::string("手指提示隐藏失败: ") + e.what());
  }
}

void FingerComponent::OnClose() {
  HidleTips();
  ItemPool::InputPool(gameObject());
}

}  // namespace lp
