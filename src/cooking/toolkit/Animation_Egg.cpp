/*
 * Plays the egg step: it shows a tap hint, counts taps, runs one skeleton animation per tap and
 * reports when the second has ended. SetData starts a use by resetting the tap count and the hint
 * delay, and OnEggClick carries it to the end. RegisterPlayer ties this to StepRecordPlayer by
 * turning the egg's completion event into the player's `done`. The egg object lives for one use,
 * as OnClose destroys it.
 */
#include "cooking/toolkit/Animation_Egg.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "shell/LoadObjectHelper.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {

void Animation_Egg::Awake() {
  button = gameObject()->GetComponent<Button>();
  if (!button) button = gameObject()->AddComponent<Button>();
  button->AddListener([this] { OnEggClick(); });
  GameObject* child = gameObject()->Find("Egg");
  egg = child ? child->GetComponent<SkeletonAnimation>() : nullptr;
  if (!egg) Log::LogErr("鸡蛋缺少骨骼动画 Egg");
}

void Animation_Egg::SetData(const StepData& data, GameObject* parent, Vec3 localInitPos, Vec3 localTargetPos,
                            bool showEnterTween) {
  stepData = data;
  pos_Init = localInitPos;
  pos_target = localTargetPos;
  isShowTween = showEnterTween;
  GameObject* self = gameObject();
  if (parent) self->SetParent(parent, false);
  self->SetLocalScale(Vec3::One());
  self->SetLocalPosition(localInitPos);
  clickCount = 0;
  self->SetActive(true);
  // No delay for the first hint; OnEggClick raises it to 3 s for the second tap.
  timer = 0;
  if (showEnterTween)
    DOLocalMove(self, localTargetPos, kEnterSeconds)->OnComplete([this] { ShowTapHint(); });
  else
    ShowTapHint();
}

void Animation_Egg::ShowTapHint() {
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent) fingerComponent->ShowClickTips(gameObject(), gameObject()->position(), timer);
}

void Animation_Egg::HideTapHint() {
  if (fingerComponent) fingerComponent->HidleTips();
}

void Animation_Egg::OnEggClick() {
  // The count is raised before anything plays, so a third tap during the opening animation finds 2
  // >= 2 and cannot report the egg twice.
  if (clickCount >= kTapsNeeded) return;
  ++clickCount;
  HideTapHint();
  // Slows both animations to three quarters speed: a clip of 1.5 s takes 2 s.
  if (egg) egg->SetTimeScale(kTapTimeScale);
  SoundSystem::PlaySound(kCrackSound);
  if (clickCount == 1) {
    if (egg) {
      egg->SetToSetupPose();
      egg->PlayAnimation("animation", false);
    }
    timer = kSecondHintDelay;
    ShowTapHint();
    return;
  }
  // The order matters: listeners get the egg's data and position while it still exists, and only
  // then does OnClose destroy it.
  auto opened = [this](const std::string&, int) {
    HideTapHint();
    Raise(Event_AnimationComplete, stepData, gameObject()->position());
    OnClose();
  };
  if (!egg) {
    opened("", 0);
    return;
  }
  egg->SetToSetupPose();
  // If the animation cannot start, its end callback cannot be relied on, so the egg opens at once
  // and the step still finishes.
  if (!egg->PlayAnimation("animation2", false, opened)) opened("", 0);
}

void Animation_Egg::OnClose() {
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  GameObject::Destroy(gameObject());
}

// A new egg at the stage's egg place; when it has opened over the vessel,
// onLanded and `done`.
void Animation_Egg::RegisterPlayer() {
  StepRecordPlayer::Register(FoodType::Egg, [](const std::vector<StepData>& records, const StepPlayStage& stage,
                                               StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    GameObject* o = LoadObjectHelper::LoadUIItemByType(UIItemType::Animation_Egg, {}, nullptr, true);
    auto* item = o ? o->GetComponent<Animation_Egg>() : nullptr;
    if (!item) {
      // A failed load still calls `done`, otherwise the player would wait for an egg that never
      // appears. Only the first record is used, so the list must not be empty.
      Log::LogErr("鸡蛋加载失败: " + records.front().StepName);
      done();
      return nullptr;
    }
    // Set before SetData makes the egg active, so the event has its listener by the time a tap can
    // come.
    item->Event_AnimationComplete = [landed = stage.onLanded, done](const StepData& s, Vec3 at) {
      if (landed) landed(s, at);
      done();
    };
    item->SetData(records.front(), stage.eggParent, {}, {}, false);
    stage.Offer(o);
    // The egg usually destroys itself after opening; the weak handle makes a later close do
    // nothing in that case.
    return [egg = o->weak()] {
      if (auto alive = egg.lock()) GameObject::Destroy(alive.get());
    };
  });
}

}  // namespace lp
