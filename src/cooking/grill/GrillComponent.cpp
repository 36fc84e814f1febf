/*
 * Holds the skewers on five places and plays the turn that moves two of them to the other end.
 * Update reads a swipe as a direction, Turn builds a list of tween stages and Stage runs them in
 * sequence. Between turns transItems[i] lies at chcaePos_X[i], and the last stage reorders the
 * list to keep this true. TweenInPlay bars a second turn, while round_ tells callbacks of a
 * dropped round from live ones. SetData and RestPegwoodItems both begin a new round.
 */
#include "cooking/grill/GrillComponent.h"

#include <fmt/format.h>

#include "cooking/grill/PegwoodItem.h"
#include "cooking/toolkit/GesturesTool.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "player/UserBagcomponent.h"
#include "shell/LoadObjectHelper.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {

void GrillComponent::Awake() {
  transItems.clear();
  for (int i = 0; i < kPlaces; ++i) {
    GameObject* place = Child(fmt::format("Pos{}", i + 1));
    // A missing place leaves transItems shorter than kPlaces, and the size tests in Update and
    // Turn then refuse to turn.
    if (!place) {
      Log::LogErr(fmt::format("烤架缺少位置 Pos{}", i + 1));
      continue;
    }
    transItems.push_back(place);
    chcaePos_X[i] = place->localPosition().x;
  }
  // Signed: negative when the places run from left to right, as -200 minus -100 gives -100.
  space_X = chcaePos_X[0] - chcaePos_X[1];
}

void GrillComponent::SetData() {
  // Removes the former skewers first, so a second call does not stack two on a place.
  RestPegwoodItems();
  for (size_t i = 0; i < transItems.size(); ++i) {
    GameObject* stick = LoadObjectHelper::LoadUIItemByType(UIItemType::Pegwood, {}, transItems[i], true);
    if (!stick) continue;
    stick->SetLocalScale({kSkewerScale, kSkewerScale, kSkewerScale});
    // This array keeps the loading order and does not follow later turns; to find the skewer of a
    // given place, go through PegwoodOn.
    pegwoodItems[i] = stick->GetOrAddComponent<PegwoodItem>();
  }
  // The bag's key is the skewer index. Keys outside 0 to 4 and skewers that did not load are
  // passed over.
  if (auto* bag = UserBagcomponent::Instan)
    for (const auto& [k, sprites] : bag->PegwoodItmeDataDic())
      if (k >= 0 && k < kPlaces && pegwoodItems[k]) pegwoodItems[k]->SetData(sprites);
  Pause = false;
  TweenInPlay = false;
}

PegwoodItem* GrillComponent::PegwoodOn(const GameObject* place) const {
  if (!place || place->childCount() == 0) return nullptr;
  return place->GetChild(0)->GetComponent<PegwoodItem>();
}

void GrillComponent::ChangeItemColor(Color color) {
  for (PegwoodItem* pegwood : pegwoodItems)
    if (pegwood) pegwood->ChangeItemColor(color);
}

void GrillComponent::ChangeItemColor(GameObject* place, Color color) {
  if (PegwoodItem* pegwood = PegwoodOn(place)) pegwood->ChangeItemColor(color);
}

void GrillComponent::RestPegwoodItems() {
  // Outdates the callbacks still held by stages of the former round: Stage compares the number it
  // captured and goes no further.
  ++round_;
  Pause = true;
  TweenInPlay = false;
  TweenFinshComplete = nullptr;
  auto* tweens = TweenManager::Current();
  for (GameObject* place : transItems)
    if (tweens) tweens->Kill(place);
  for (PegwoodItem*& pegwood : pegwoodItems) {
    if (!pegwood) continue;
    pegwood->PegwoodItemRest();
    GameObject::Destroy(pegwood->gameObject());
    pegwood = nullptr;
  }
  // Back to the lying order of the prefab.
  for (size_t i = 0; i < transItems.size(); ++i) {
    // A killed turn can leave places midway and lifted, so x and scale are put back by list index
    // while y and z are kept. The list changes only in a turn's last stage, so a turn cut short
    // returns to the order before it.
    Vec3 p = transItems[i]->localPosition();
    transItems[i]->SetLocalPosition({chcaePos_X[i], p.y, p.z});
    transItems[i]->SetLocalScale(Vec3::One());
  }
}

bool GrillComponent::PointerOnGrill() const {
  auto* events = EventSystem::Current();
  if (!events || !events->pointerDown()) return false;
  // The pointer comes in design coordinates, while the hit test wants world ones.
  const Vec2 world = Renderer::DesignToWorld(events->pointerPosition());
  return gameObject()->ContainsWorldPoint(world);
}

void GrillComponent::Update(float) {
  if (Pause || TweenInPlay || transItems.size() != static_cast<size_t>(kPlaces) || !PointerOnGrill()) return;
  auto* gestures = GesturesTool::Instan;
  if (!gestures || !gestures->MouseIsMove()) return;
  // 1 turns to the right and 2 to the left; other values start nothing.
  const int dir = gestures->LeftToRight();
  if (dir == 1) Turn(true);
  else if (dir == 2) Turn(false);
}

// Runs the stages one after another: each gets the callback that starts the next.
void GrillComponent::Stage(std::vector<std::function<void(Action)>> stages, size_t index) {
  if (index >= stages.size()) return;
  // A copy, because the list moves into the callback below while fn still runs; the sound stage
  // even calls next from inside its own call.
  auto fn = stages[index];
  fn([this, stages = std::move(stages), index, round = round_]() mutable {
    if (round == round_) Stage(std::move(stages), index + 1);
  });
}

void GrillComponent::Turn(bool rightwards) {
  if (TweenInPlay || transItems.size() != static_cast<size_t>(kPlaces)) return;
  TweenInPlay = true;
  // Rightwards the list 1 2 3 4 5 becomes 3 4 5 1 2, leftwards it becomes 4 5 1 2 3.
  twoIndexs = rightwards ? std::array<int, 2>{0, 1} : std::array<int, 2>{3, 4};
  threeIndexs = rightwards ? std::array<int, 3>{2, 3, 4} : std::array<int, 3>{0, 1, 2};
  GameObject* a = transItems[twoIndexs[0]];
  GameObject* b = transItems[twoIndexs[1]];
  std::array<GameObject*, 3> rest{transItems[threeIndexs[0]], transItems[threeIndexs[1]], transItems[threeIndexs[2]]};
  // Later siblings are drawn on top, so the lifted pair passes over the other three.
  a->SetAsLastSibling();
  b->SetAsLastSibling();
  const float s = space_X;
  const std::array<float, 2> twoTo = rightwards ? std::array<float, 2>{chcaePos_X[3], chcaePos_X[4]}
                                                : std::array<float, 2>{chcaePos_X[0], chcaePos_X[1]};
  const std::array<float, 3> restTo = rightwards
                                          ? std::array<float, 3>{chcaePos_X[0], chcaePos_X[1], chcaePos_X[2]}
                                          : std::array<float, 3>{chcaePos_X[2], chcaePos_X[3], chcaePos_X[4]};
  auto scaleTwo = [a, b](float to) {
    return [a, b, to](Action next) {
      DOScale(a, to, kScaleSeconds);
      // The tweens of a stage last equally long, so the last one's completion speaks for all of
      // them.
      DOScale(b, to, kScaleSeconds)->OnComplete(std::move(next));
    };
  };
  // Four scalings of 0.5 s and two moves of 0.8 s make up the turn: 2.0 + 1.6 = 3.6 s.
  std::vector<std::function<void(Action)>> stages{
      scaleTwo(kLiftScale),
      [a, b, rest, s](Action next) {
        // With a space_X of -100 the pair goes to 50 and -50 around the middle, and the other
        // three to 100, 0 and -100.
        DOLocalMoveX(a, -s / 2, kMoveSeconds);
        DOLocalMoveX(b, s / 2, kMoveSeconds);
        DOLocalMoveX(rest[0], -s, kMoveSeconds);
        DOLocalMoveX(rest[1], 0, kMoveSeconds);
        DOLocalMoveX(rest[2], s, kMoveSeconds)->OnComplete(std::move(next));
      },
      // The flip: down to the grill and up again, turned over.
      scaleTwo(1.0f),
      [](Action next) {
        SoundSystem::PlaySound(kTurnSound);
        next();
      },
      scaleTwo(kLiftScale),
      [a, b, rest, twoTo, restTo](Action next) {
        DOLocalMoveX(a, twoTo[0], kMoveSeconds);
        DOLocalMoveX(b, twoTo[1], kMoveSeconds);
        DOLocalMoveX(rest[0], restTo[0], kMoveSeconds);
        DOLocalMoveX(rest[1], restTo[1], kMoveSeconds);
        DOLocalMoveX(rest[2], restTo[2], kMoveSeconds)->OnComplete(std::move(next));
      },
      scaleTwo(1.0f),
      [this, a, b, rest, rightwards](Action) {
        // Has to match twoTo and restTo above, so that each place's index fits its x again for the
        // next turn.
        transItems = rightwards ? std::vector<GameObject*>{rest[0], rest[1], rest[2], a, b}
                                : std::vector<GameObject*>{a, b, rest[0], rest[1], rest[2]};
        TweenInPlay = false;
        Raise(TweenFinshComplete);
      },
  };
  Stage(std::move(stages), 0);
}

}  // namespace lp
