/*
 * Runs a loose food piece from pool to pool. AddPieces takes pieces out, places them under the
 * vessel and calls SetData, which dresses the image, sizes the box and remembers the resting
 * place. Update then checks each frame that the piece is still inside and, while NeedAddForce is
 * set, nudges it outwards on a timer. Splashes hang on the piece as pooled children until OnClose
 * gives them and the piece back, so holders must drop their pointers then.
 */
#include "cooking/toolkit/PotFoodItem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "cooking/toolkit/ToolkitEvents.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "data/RandomHelper.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/SpriteAssestComponent.h"
#include "shell/UIType.h"

namespace lp {
namespace {

// CreatePic wins over AfterPic, and StepFoodId is used when both are 0.
const Sprite* PieceSprite(const StepData& s) {
  int id = s.CreatePic != 0 ? s.CreatePic : (s.AfterPic != 0 ? s.AfterPic : s.StepFoodId);
  return ToolkitSprites::ChopFoodItem(id);
}

const char* SplashSprite(int relishId) {
  return relishId == GameConst::ShalajiangId ? "shicai_shalajiang01" : "fengmi01";
}

}  // namespace

void PotFoodItem::Awake() {
  rect = gameObject();
  img_FoodItem = gameObject()->GetComponent<Image>();
  rigidbody2d = gameObject()->GetComponent<Rigidbody2D>();
  boxCollider2D = gameObject()->GetComponent<BoxCollider2D>();
}

// The piece must already be parented and placed, because its present world position becomes the
// spot KeepInside returns it to. NeedAddForce is left alone here: nudging starts once it is set
// from outside.
void PotFoodItem::SetData(const StepData& stepData, float limitDis, float size, float colliderShare) {
  currentStepData = stepData;
  timer = 1;  // the first nudge comes in the first frame
  if (img_FoodItem) {
    img_FoodItem->raycastTarget = false;
    img_FoodItem->SetEnabled(true);
    img_FoodItem->color = Color::White();
    img_FoodItem->SetSprite(PieceSprite(stepData));
    img_FoodItem->SetNativeSize();
  }
  // Read after SetNativeSize so that the box follows the new picture: 100 px wide with share 0.6
  // gives a local width of 60, which a size of 0.5 shows as 30.
  Vec2 imageSize = gameObject()->size();
  // The box scales with the piece, so its local size is the share of the picture.
  if (boxCollider2D) boxCollider2D->SetSize(imageSize * colliderShare);
  gameObject()->SetLocalScale({size, size, 1});
  limitDistance = limitDis;
  gameObject()->SetActive(true);
  initPos = gameObject()->position();
}

void PotFoodItem::AddPieces(GameObject* parent, const StepData& record, const Spread& spread, float limitDis,
                            std::vector<PotFoodItem*>& out) {
  if (!parent) return;
  parent->SetActive(true);
  // Num 3 gives three pieces, 0 gives one and -2 gives none.
  const int count = record.Num == 0 ? 1 : std::max(0, record.Num);
  for (int i = 0; i < count; ++i) {
    GameObject* o = ItemPool::GetNewItem(UIItemType::CanDropFoodItemImg);
    auto* piece = o ? o->GetComponent<PotFoodItem>() : nullptr;
    if (!piece) continue;
    o->SetParent(parent, false);
    // A reused piece may still be turned from its last tumbling.
    o->SetLocalEulerAngles({0, 0, 0});
    o->SetLocalPosition({static_cast<float>(RandomHelper::Range(spread.minX, spread.maxX)),
                         static_cast<float>(RandomHelper::Range(spread.minY, spread.maxY)), 0});
    // Comes after the placing, since SetData records the position as the one to return to.
    piece->SetData(record, limitDis, RandomHelper::Range(spread.minSize, spread.maxSize));
    out.push_back(piece);
  }
}

// The inside check runs even when nudging is off. The timer restarts from 0 rather than keeping
// the overshoot, so nudges are at least kPushEvery apart.
void PotFoodItem::Update(float dt) {
  KeepInside();
  if (!NeedAddForce) return;
  timer += dt;
  if (timer < kPushEvery) return;
  timer = 0;
  Push();
}

void PotFoodItem::KeepInside() {
  // A spatula swung hard can squeeze a piece through the vessel's walls: one
  // that ends up beyond the limit distance is put back where it was set down.
  GameObject* vessel = gameObject()->parent();
  if (limitDistance <= 0 || !vessel) return;
  Vec2 d = gameObject()->position().xy() - vessel->position().xy();
  // Squares are compared to spare the root: with a limit of 100, an offset of (60, 90) gives 11700
  // > 10000, so the piece is put back.
  if (d.x * d.x + d.y * d.y <= limitDistance * limitDistance) return;
  gameObject()->SetPosition(initPos);
  // Without this the piece would keep its outward speed and could leave again.
  if (rigidbody2d) rigidbody2d->SetVelocity({0, 0});
}

// Adds the nudge to the present velocity, so a piece already moving outwards gets faster, while
// the spin below replaces the old one.
void PotFoodItem::Push() {
  if (!rigidbody2d) return;
  GameObject* vessel = gameObject()->parent();
  Vec2 from = vessel ? vessel->position().xy() : Vec2{0, 0};
  Vec2 away = gameObject()->position().xy() - from;
  float length = std::sqrt(away.x * away.x + away.y * away.y);
  // A piece right at the centre goes any way.
  Vec2 dir = length > 1e-4f ? Vec2{away.x / length, away.y / length}
                            : Vec2{RandomHelper::Range(-1.0f, 1.0f), RandomHelper::Range(-1.0f, 1.0f)};
  // By velocity, not force: a piece set up this frame has no body (nor mass) yet.
  rigidbody2d->SetVelocity(rigidbody2d->velocity() + dir * kPushSpeed);
  rigidbody2d->SetAngularVelocity(RandomHelper::Range(-kPushSpin, kPushSpin));
}

void PotFoodItem::OnCollisionEnter2D(const Contact2D& contact) {
  if (contact.otherTag == kShovelTag) SoundSystem::PlaySound(kSpatulaTouchSound);
}

void PotFoodItem::PushRilishEffectImg(const StepData& stepData) {
  int count = RandomHelper::Range(1, 2);  // upper bound excluded: one splash
  for (int i = 0; i < count; ++i) {
    GameObject* splash = nullptr;
    // A pool failure is logged and costs only the splash; the piece itself stays usable.
    try {
      splash = ItemPool::GetNewItem(UIItemType::RelishEffect_Img);
    } catch (const std::exception& e) {
      Log::LogErr(e.what());
      return;
    }
    auto* img = splash->GetComponent<Image>();
    if (!img) img = splash->AddComponent<Image>();
    auto* atlases = SpriteAssestComponent::Instan;
    img->SetSprite(atlases ? atlases->GetRelishEffectSprite(SplashSprite(stepData.StepFoodId)) : nullptr);
    img->color = Color::White();
    img->raycastTarget = false;
    img->SetNativeSize();
    splash->SetParent(gameObject(), false);
    float scale = RandomHelper::Range(0.8f, 1.2f);
    splash->SetLocalScale({scale, scale, 1});
    splash->SetLocalEulerAngles({0, 0, 0});
    // The offsets come from the splash's own size, not the piece's: a 30 x 30 splash lands at x
    // -15..14 and y -10..14.
    Vec2 s = splash->size();
    int x = RandomHelper::Range(static_cast<int>(-s.x / 2), static_cast<int>(s.x / 2));
    int y = RandomHelper::Range(static_cast<int>(-s.y / 3), static_cast<int>(s.y / 2));
    splash->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), -1});
    splash->SetActive(true);
    relishEffectImgList.push_back(splash);
  }
}

void PotFoodItem::RelishEffectChangeColorAndSizeTween() {
  float step = kSplashFadePerSecond * FrameSeconds();
  for (GameObject* splash : relishEffectImgList) {
    if (auto* img = splash->GetComponent<Image>()) img->color.a = std::max(0.0f, img->color.a - step);
    Vec3 s = splash->localScale();
    splash->SetLocalScale({std::max(0.0f, s.x - step), std::max(0.0f, s.y - step), s.z});
  }
}

void PotFoodItem::ChangeItemSprite(int foodItemId, const Sprite* sprite) {
  if (!Shows(foodItemId) || !img_FoodItem) return;
  if (!sprite) {
    // No picture hides the piece's image; the next SetData enables it again.
    img_FoodItem->SetEnabled(false);
    return;
  }
  img_FoodItem->SetSprite(sprite);
  img_FoodItem->SetNativeSize();
}

// Swaps only the picture and keeps the present size, unlike ChangeItemSprite, which resizes to the
// new sprite.
void PotFoodItem::ChangeItemSpriteByStepEndData(int changeId, const StepEndData* stepEndData) {
  if (!stepEndData) {
    Log::LogErr(fmt::format("替换煮的图片，最终贴图为空  changeId: {}", changeId));
    return;
  }
  if (!Shows(changeId) || !img_FoodItem) return;
  img_FoodItem->SetSprite(ToolkitSprites::ChopFoodItem(stepEndData->EndId));
}

void PotFoodItem::OnClose() {
  ItemPool::InputPool(relishEffectImgList);
  // The pool owns the splashes again, so a reused piece must not fade or return them a second
  // time.
  relishEffectImgList.clear();
  NeedAddForce = false;
  timer = 0;
  ItemPool::InputPool(gameObject());
}

}  // namespace lp
