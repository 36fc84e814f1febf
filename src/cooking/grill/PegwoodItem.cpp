/*
 * Fills a stick piece by piece through one moving image, or all at once from a list of sprites. A
 * piece counts in itmeSprites as soon as it is accepted but in itemIndex only when it has arrived,
 * so during a slide the list is one ahead. On arrival tweenImg gives its sprite to the place and
 * goes back, hidden, to the start for the next piece. Tween callbacks compare round_ with the
 * number they captured, so after PegwoodItemRest those of the earlier use do nothing.
 */
#include "cooking/grill/PegwoodItem.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"

namespace lp {

void PegwoodItem::InitItemInfo() {
  for (int i = 0; i < wegwoodItemCount; ++i)
    pwgwoodItems[i] = ChildComponent<Image>(fmt::format("Item{}", i + 1));
  tweenImg = ChildComponent<Image>("ItemTween");
  if (tweenImg) tweenInitPos = tweenImg->gameObject()->localPosition();
  obj_Tips = Child("Img_Tips");
  if (obj_Tips) {
    Tag = obj_Tips->tag();
    obj_Tips->SetActive(false);
  }
}

void PegwoodItem::SetData(const Sprite* sprite, Action singleFoodItemFinshComplete, Action kebabcomplete) {
  EnsureInit();
  ShowTips(false);
  // Full counts accepted pieces, so a sixth is refused even while the fifth is still sliding.
  if (Full() || !tweenImg) {
    Log::LogErr("串子已满, 不能再串");
    return;
  }
  // A quick hand may drop the next piece before the last one has arrived: that
  // one lands at once, so no piece is lost and each takes its own place.
  if (sliding_)
    if (auto* tweens = TweenManager::Current()) tweens->Kill(tweenImg->gameObject(), true);
  // Landing the earlier piece runs its callbacks, which may have threaded one themselves, so the
  // room is checked again.
  if (Full()) return;
  itmeSprites.push_back(sprite);
  // The callbacks change only after the earlier piece has landed, so that piece still reports to
  // its own.
  singelFoodItemFinshEvent = std::move(singleFoodItemFinshComplete);
  kebabCompleteEvent = std::move(kebabcomplete);

  GameObject* piece = tweenImg->gameObject();
  tweenImg->SetSprite(sprite);
  tweenImg->color = showColor;
  piece->SetLocalPosition(tweenInitPos);
  Image* place = pwgwoodItems[itemIndex];
  const Vec3 target = place ? place->gameObject()->localPosition() : tweenInitPos;
  // The time follows from the distance: 350 units take 350 / 700 = 0.5 s. A missing place gives
  // distance 0, and the piece is still counted on arrival.
  tweenTimer = Vec3::Distance(tweenInitPos, target) / kSlideSpeed;
  sliding_ = true;
  DOLocalMove(piece, target, tweenTimer)->OnComplete([this, sprite, round = round_] {
    if (round == round_) OnPieceArrived(sprite);
  });
}

void PegwoodItem::OnPieceArrived(const Sprite* sprite) {
  sliding_ = false;
  if (Image* place = pwgwoodItems[itemIndex]) {
    place->SetSprite(sprite);
    place->color = showColor;
  }
  tweenImg->color = hidleColor;
  tweenImg->gameObject()->SetLocalPosition(tweenInitPos);
  ++itemIndex;
  Raise(singelFoodItemFinshEvent);
  Log::LogErr(fmt::format("当前串肉的个数..........{}", itmeSprites.size()));
  // When the fifth drop lands the fourth piece early, itmeSprites still holds four, so the skewer
  // is not reported complete until the fifth arrives.
  if (Full()) Raise(kebabCompleteEvent);
}

void PegwoodItem::SetData(const std::vector<const Sprite*>& sprites) {
  EnsureInit();
  itmeSprites = sprites;
  canDrop = false;
  if (sprites.size() != static_cast<size_t>(wegwoodItemCount))
    Log::LogErr(fmt::format("串子应有 {} 块食材, 实有 {} 块", wegwoodItemCount, sprites.size()));
  // With three sprites the last two places turn invisible; sprites beyond the fifth stay in
  // itmeSprites but have no place to show in.
  for (int i = 0; i < wegwoodItemCount; ++i) {
    Image* place = pwgwoodItems[i];
    if (!place) continue;
    const bool has = i < static_cast<int>(sprites.size());
    place->SetSprite(has ? sprites[i] : nullptr);
    place->color = has ? showColor : hidleColor;
  }
  itemIndex = std::min<int>(static_cast<int>(sprites.size()), wegwoodItemCount);
}

void PegwoodItem::ShowTips(bool show) {
  EnsureInit();
  if (obj_Tips) obj_Tips->SetActive(show);
}

void PegwoodItem::EnterTween(Vec3 targetPos, Action complete) {
  EnsureInit();
  gameObject()->SetActive(true);
  DOLocalMove(gameObject(), targetPos, kEnterSeconds)->OnComplete([done = std::move(complete), round = round_, this] {
    if (round == round_) Raise(done);
  });
}

void PegwoodItem::MoveTargetPostion(GameObject* parent, Vec3 localpos, bool showtween, float size, float tweentimer,
                                    Action tweencomplete) {
  EnsureInit();
  ShowTips(false);
  GameObject* self = gameObject();
  self->SetParent(parent, true);
  if (!showtween) {
    self->SetLocalEulerAngles({0, 0, 0});
    self->SetLocalPosition(localpos);
    self->SetLocalScale({size, size, size});
    Raise(tweencomplete);
    return;
  }
  DOScale(self, size, tweentimer);
  DOLocalRotate(self, {0, 0, 0}, tweentimer);
  // The three tweens last equally long, so the end of the move stands for all of them.
  DOLocalMove(self, localpos, tweentimer)->OnComplete([done = std::move(tweencomplete), round = round_, this] {
    if (round == round_) Raise(done);
  });
}

void PegwoodItem::ChangeItemColor(Color color) {
  EnsureInit();
  for (Image* place : pwgwoodItems)
    if (place) place->color = color;
}

void PegwoodItem::KillTweens() {
  auto* tweens = TweenManager::Current();
  if (!tweens) return;
  tweens->Kill(gameObject());
  if (tweenImg) tweens->Kill(tweenImg->gameObject());
}

void PegwoodItem::PegwoodItemRest() {
  EnsureInit();
  // Raised before the tweens are killed, so a callback that Kill might still run is already stale.
  ++round_;
  KillTweens();
  sliding_ = false;
  itmeSprites.clear();
  itemIndex = 0;
  canDrop = false;
  TargetTag.clear();
  singelFoodItemFinshEvent = nullptr;
  kebabCompleteEvent = nullptr;
  if (tweenImg) {
    tweenImg->gameObject()->SetLocalPosition(tweenInitPos);
    tweenImg->color = hidleColor;
    tweenImg->SetSprite(nullptr);
  }
  ShowTips(false);
  gameObject()->SetLocalScale(Vec3::One());
  gameObject()->SetActive(false);
  for (Image* place : pwgwoodItems) {
    if (!place) continue;
    place->color = hidleColor;
    place->SetSprite(nullptr);
  }
}

// The skewer is a drop target, never dragged: the handlers act only when canDrop.
void PegwoodItem::OnBeginDrag(PointerEvent& eventData) {
  if (canDrop) DropItemBase::OnBeginDrag(eventData);
}
void PegwoodItem::OnDrag(PointerEvent& eventData) {
  if (canDrop) DropItemBase::OnDrag(eventData);
}
void PegwoodItem::OnEndDrag(PointerEvent& eventData) {
  if (canDrop) DropItemBase::OnEndDrag(eventData);
}

}  // namespace lp
