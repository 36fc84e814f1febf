/*
 * Credits a gold reward to the bag at once, then plays it as a show: coins are placed in slots, an
 * optional entry animation runs, the label rises and fades, an optional star effect plays, and
 * Update sends the coins off one by one from the end of the list. Each stage starts the next from
 * a callback. The group is pooled and used again, so SetData raises `generation_` and the delayed
 * callbacks compare their captured copy with it; those left from an earlier use then do nothing.
 */
#include "meta/GoldControlComponent.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Gold.h"
#include "player/UserBagcomponent.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr float kStarScale = 0.5f;
constexpr float kStarOffsetZ = -100;
constexpr int kCoinsPerSlot = 4;

Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace

void GoldControlComponent::Awake() { FindChildren(); }

// Returns the flying group, or nullptr when the reward could not be shown. In that case the gold
// is still added and `landed` runs before this call returns.
GameObject* GoldControlComponent::FlyReward(int goldNum, GameObject* parent, Vec3 pos, GameObject* target,
                                            std::function<void()> landed) {
  GameObject* group = nullptr;
  try {
    // An exception from the pool is logged and leaves `group` null, which leads into the same
    // fallback as a missing component.
    group = ItemPool::GetNewItem(UIItemType::GoldGroup);
  } catch (const std::exception& e) {
    Log::LogErr(fmt::format("金币飞行组件缺失: {}", e.what()));
  }
  auto* flight = group ? group->GetComponent<GoldControlComponent>() : nullptr;
  if (!flight || !target) {
    Log::LogErr("金币飞行组件缺失，直接加金币");
    if (group) ItemPool::InputPool(group);
    // SetData, which normally credits the bag, is not reached on this path, so the gold is added
    // here and is counted once either way.
    if (UserBagcomponent::Instan) UserBagcomponent::Instan->AddGold(goldNum);
    if (landed) landed();
    return nullptr;
  }
  // Replaces the handler of the group's previous use, and is set before SetData starts the show.
  flight->OnTweenFinshEvent = [landed = std::move(landed)](int) {
    if (landed) landed();
  };
  flight->SetData(goldNum, parent, pos, target, false, false, 0);
  return group;
}

void GoldControlComponent::FindChildren() {
  // Awake and SetData both call this, and whichever comes first does the work. It must not run
  // again: the slots, label position and colours read here are the rest values, and the animations
  // change them later.
  if (found_) return;
  found_ = true;
  GameObject* self = gameObject();
  for (int i = 0; i < kSlotCount; ++i) {
    trans_Array1[i] = self->FindDeep(fmt::format("GoldPos{0}", i + 1));
    trans_Array2[i] = self->FindDeep(fmt::format("GoldPos{0}_EndPos", i + 1));
    if (!trans_Array1[i] || !trans_Array2[i]) Log::LogErr(fmt::format("金币组缺少金币位置: {0}", i + 1));
    trans_Array2TempPos[i] = trans_Array2[i] ? trans_Array2[i]->localPosition() : Vec3{};
  }
  trans_GoldNum = self->FindDeep("GoldNum");
  GameObject* txt = trans_GoldNum ? trans_GoldNum->Find("txt_GoldNum") : nullptr;
  txt_GoldNum = txt ? txt->GetComponent<Text>() : nullptr;
  GameObject* icon = txt ? txt->Find("Img_GoldIcon") : nullptr;
  img_GoldIcon = icon ? icon->GetComponent<Image>() : nullptr;
  pos_TextInit = trans_GoldNum ? trans_GoldNum->localPosition() : Vec3{};
  GameObject* rise = self->FindDeep("Pos_TxtGoldNumTarget");
  // Without the target object the label stays in place, but its rise still takes its full time and
  // leads on to the coins.
  pos_TextTarget = rise ? rise->localPosition() : pos_TextInit;
  color_Init = txt_GoldNum ? txt_GoldNum->color : Color::White();
  color_Hidle_Text = WithAlpha(color_Init, 0);
  color_Hidle_Img = Color(1, 1, 1, 0);
  // The label waits invisible until a reward shows it.
  if (txt_GoldNum) txt_GoldNum->color = color_Hidle_Text;
  if (img_GoldIcon) img_GoldIcon->color = color_Hidle_Img;
}

void GoldControlComponent::SetData(int goldcount, GameObject* parent, Vec3 pos, GameObject* target,
                                   bool isShowEnterTween, bool isShowEffect, int index) {
  FindChildren();
  ++generation_;
  // Coins of an earlier use that had not left yet go back to the pool.
  for (Gold* coin : goldObjList) {
    GameObject* o = coin->gameObject();
    // A coin no longer under this group may already be in use elsewhere, so it is left alone.
    if (o->IsChildOf(gameObject())) {
      // Tweens are stopped before the coin is pooled, so an old flight cannot move it after it is
      // handed out again.
      if (auto* tweens = TweenManager::Current()) tweens->Kill(o);
      ItemPool::InputPool(o);
    }
  }
  goldObjList.clear();
  goldNum = goldcount;
  // The bag is credited before anything moves: a counter showing the balance
  // at once runs ahead of the coins.
  if (UserBagcomponent::Instan) UserBagcomponent::Instan->AddGold(goldcount);
  else Log::LogErr("金币奖励没有背包: " + std::to_string(goldcount));

  // The target's position is read once, so coins do not follow a target that moves later. Without
  // a target they fly to the group's own position.
  targetPos = target ? target->position() : pos;
  parent_ = parent;
  GameObject* self = gameObject();
  self->SetParent(parent, false);
  // The world position is set after the parent, so that changing the parent cannot shift it.
  self->SetPosition(pos);
  self->SetLocalScale(Vec3::One());
  chiledParentIndex = 0;
  currentIndex = index;
  // The entry animation moves these slots onto the first set, so each use puts them back where
  // they were found.
  for (int i = 0; i < kSlotCount; ++i)
    if (trans_Array2[i]) trans_Array2[i]->SetLocalPosition(trans_Array2TempPos[i]);

  PlaceCoins(isShowEnterTween);
  // Taken from the list and not from `goldCount`, because PlaceCoins skips coins the pool does not
  // supply.
  moveIndex = static_cast<int>(goldObjList.size()) - 1;
  startMove = false;
  timer = 0;
  enterTweenIndex = 0;
  self->SetActive(true);
  if (isShowEnterTween) RunEntryAnimation(true, isShowEffect);
  else RunLabelAnimation(isShowEffect);
}

void GoldControlComponent::PlaceCoins(bool fromStartSlots) {
  auto& slots = fromStartSlots ? trans_Array2 : trans_Array1;
  for (int i = 0; i < goldCount; ++i) {
    // Coins 0 to 3 go to the first slot, 4 to 7 to the second, and so on. `goldCount` must not
    // exceed `kSlotCount` * `kCoinsPerSlot`, since the slot index is not checked.
    if (i % kCoinsPerSlot == 0) {
      parent_Tans = slots[chiledParentIndex++];
      if (parent_Tans) parent_Tans->SetActive(true);
    }
    GameObject* coin = ItemPool::GetNewItem(UIItemType::Gold);
    if (!coin) continue;
    coin->SetParent(parent_Tans ? parent_Tans : gameObject(), false);
    coin->SetLocalPosition({0, 0, 0});
    coin->SetLocalEulerAngles({0, 0, 0});
    coin->SetLocalScale(Vec3::One());
    coin->SetActive(true);
    auto* gold = coin->GetComponent<Gold>();
    goldObjList.push_back(gold ? gold : coin->AddComponent<Gold>());
  }
}

// Slot k starts 0.08 s after slot k - 1 and takes 0.1 s; the label starts as
// soon as the fifth move has begun, without waiting for it.
void GoldControlComponent::RunEntryAnimation(bool thenLabel, bool isShowEffect) {
  long long gen = generation_;
  auto seq = Sequence::Create();
  for (int k = 0; k < kSlotCount; ++k) {
    // The interval comes before the callback, so even the first slot waits one step.
    seq->AppendInterval(kSlotStepSeconds);
    seq->AppendCallback([this, k, gen] {
      if (gen != generation_) return;
      enterTweenIndex = k + 1;
      if (trans_Array2[k] && trans_Array1[k])
        DOLocalMove(trans_Array2[k], trans_Array1[k]->localPosition(), kSlotMoveSeconds)->SetEase(Ease::OutBack);
    });
  }
  seq->AppendCallback([this, gen, thenLabel, isShowEffect] {
    if (gen == generation_ && thenLabel) RunLabelAnimation(isShowEffect);
  });
  seq->SetTarget(gameObject());
}

void GoldControlComponent::RunLabelAnimation(bool isShowEffect) {
  long long gen = generation_;
  if (txt_GoldNum) {
    txt_GoldNum->SetText(fmt::format("+{0}", goldNum));
    // The last fade left the label transparent, so full colour is restored before fading again.
    // Fade and rise run side by side, and only the end of the rise starts the next stage.
    txt_GoldNum->color = color_Init;
    Tweens::To<Color>([t = txt_GoldNum] { return t->color; }, [t = txt_GoldNum](Color c) { t->color = c; },
                      color_Hidle_Text, kLabelFadeSeconds)
        ->SetTarget(txt_GoldNum->gameObject());
  }
  if (img_GoldIcon) {
    img_GoldIcon->color = Color::White();
    Tweens::To<Color>([i = img_GoldIcon] { return i->color; }, [i = img_GoldIcon](Color c) { i->color = c; },
                      color_Hidle_Img, kLabelFadeSeconds)
        ->SetTarget(img_GoldIcon->gameObject());
  }
  auto done = [this, gen, isShowEffect] {
    if (gen == generation_) AfterLabel(isShowEffect);
  };
  if (!trans_GoldNum) {
    // With no label to move, a plain delay of the same length keeps the coins' start time
    // unchanged.
    Tweens::DelayedCall(kLabelRiseSeconds, done)->SetTarget(gameObject());
    return;
  }
  trans_GoldNum->SetLocalPosition(pos_TextInit);
  DOLocalMove(trans_GoldNum, pos_TextTarget, kLabelRiseSeconds)->OnComplete(done);
}

void GoldControlComponent::AfterLabel(bool isShowEffect) {
  if (!isShowEffect) {
    startMove = true;
    return;
  }
  long long gen = generation_;
  auto started = [this, gen] {
    if (gen == generation_) startMove = true;
  };
  if (!EffectComponent::Instan) {
    // Without the effect component the callback is run directly, otherwise the coins would never
    // be released.
    started();
    return;
  }
  GameObject* under = parent_ ? parent_ : gameObject();
  EffectComponent::Instan->ShowEffect(EffectType::Effect_Star, under, kStarSeconds, started, kStarScale, kStarOffsetZ,
                                      false);
}

void GoldControlComponent::Update(float dt) {
  if (!startMove || goldObjList.empty() || moveIndex == -1) return;
  timer += dt;
  // A small allowance so that three frames of 1/60 s count as 0.05 s.
  if (timer + 1e-4f < kLaunchInterval) return;
  // The excess is dropped, so at most one coin leaves per update: with frames of 1/30 s and an
  // interval of 0.05 s, launches are about 0.067 s apart.
  timer = 0;
  LaunchNext();
}

void GoldControlComponent::LaunchNext() {
  if (moveIndex < 0 || moveIndex >= static_cast<int>(goldObjList.size())) return;
  long long gen = generation_;
  goldObjList[moveIndex]->Move(targetPos, [this, gen] {
    if (gen == generation_) OnCoinArrived();
  });
  // Going below 0 marks that every coin has been launched, which OnCoinArrived relies on.
  --moveIndex;
  if (moveIndex < 0) {
    startMove = false;
    SoundSystem::PlaySound(kLaunchEndSound);
  }
}

void GoldControlComponent::OnCoinArrived() {
  // Arrivals count only once the last coin has left. The first one after that ends the reward,
  // even if other coins are still flying; the active check turns away later arrivals once the
  // group is switched off.
  if (moveIndex >= 0 || !gameObject()->activeSelf()) return;
  if (OnTweenFinshEvent) {
    // A copy is called, so the handler may replace `OnTweenFinshEvent` while it runs.
    auto finish = OnTweenFinshEvent;
    finish(currentIndex);
  }
  ItemPool::InputPool(gameObject());
}

}  // namespace lp
