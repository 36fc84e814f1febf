/*
 * Builds a scene once and then leaves it to run by itself. BuildMediaDemo stretches a stage over
 * the canvas and hands it to three builders that do not depend on each other. Each builder creates
 * its objects and starts endless tween sequences, so no code here runs per frame except the
 * sequence callbacks and the spatula's drag handlers. A sequence has the object it works on as its
 * target, which is how the drag handler can stop the spatula's own movement.
 */
#include "app/MediaDemo.h"

#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWalls.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lp::app {
namespace {

// Each name is used twice: whole, as the resource under "Effect/", and without its first seven
// characters, as the label. A new entry must begin with "effect_", and the loop bound of 9 in
// Effects must change with the list.
const char* kEffects[] = {"effect_jianshui", "effect_jiesuo", "effect_star", "effect_youpao", "effect_youpao_Bowl",
                          "effect_youyan", "effect_zhengqi", "effect_shuipao", "effect_yeti_manguojiang_InBlender"};

// Sprites made here ignore the pointer, so decoration cannot take a press meant for something
// else. A caller that wants its sprite dragged has to turn raycastTarget on again, as Bowl does
// for the spatula.
GameObject* Sprite(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                   Vec2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  o->SetSize(size);
  o->SetLocalPosition({pos.x, pos.y, 0});
  auto* img = o->AddComponent<Image>();
  img->SetSpriteByName(sprite);
  img->raycastTarget = false;
  return o;
}

void Label(Scene& scene, GameObject* parent, const std::string& text, Vec2 pos) {
  GameObject* o = scene.CreateObject("Label", parent);
  o->SetSize({170, 30});
  o->SetLocalPosition({pos.x, pos.y, 0});
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = 16;
  t->color = Color::Rgb255(255, 244, 222);
  t->outline = true;
  t->outlineColor = Color::Rgb255(59, 42, 32);
}

// The spatula follows the finger; its collider pushes the pieces.
struct DraggedSpatula : Component {
  unsigned PointerHandlers() const override { return kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag; }
  // Ends the sweep sequence, whose target is this object; otherwise the tween and the finger would
  // both keep setting the position. Nothing starts the sweep again, so the spatula stays where the
  // player leaves it.
  void OnBeginDrag(PointerEvent&) override { TweenManager::Current()->Kill(gameObject()); }
  // The pointer gives a world position, hence SetPosition and not the SetLocalPosition used
  // elsewhere here.
  void OnDrag(PointerEvent& e) override { gameObject()->SetPosition({e.worldPosition, 0}); }
};

void Customer(Engine& engine, GameObject* stage) {
  Scene& scene = engine.scene();
  GameObject* c = scene.CreateObject("Customer", stage);
  c->SetSize({300, 300});
  c->SetLocalPosition({-900, -250, 0});
  auto* anim = c->AddComponent<SkeletonAnimation>();
  anim->SetData(MakeFileSkeletonLoader(engine.config().assetsRoot)("SkeletonData/customer1"));
  anim->PlayAnimation("walk", true);
  // Walk in, sit down, wait, then walk out and start again.
  auto cycle = Sequence::Create();
  // One round lasts 7.5 seconds: 2.5 of walking, then waits of 1, 3 and 1, as callbacks take no
  // time. The round ends at x = -450, so this step puts the customer back at -900 in one jump and
  // brings back the walk.
  cycle->AppendCallback([anim, c] {
    c->SetLocalPosition({-900, -250, 0});
    anim->PlayAnimation("walk", true);
  });
  cycle->Append(DOLocalMoveX(c, -450, 2.5f)->SetEase(Ease::Linear));
  cycle->AppendCallback([anim] { anim->PlayAnimation("shangyizi", false); });
  cycle->AppendInterval(1.0f);
  cycle->AppendCallback([anim] { anim->PlayAnimation("stand_zuozi", true); });
  cycle->AppendInterval(3.0f);
  cycle->AppendCallback([anim] { anim->PlayAnimation("kaixin_xiayizi", false); });
  cycle->AppendInterval(1.0f);
  cycle->SetLoops(-1);
  // The callbacks hold plain pointers to the object and its animation, so the sequence must not
  // outlive them.
  cycle->SetTarget(c);
}

void Effects(Engine& engine, GameObject* stage) {
  Scene& scene = engine.scene();
  // Slots are 170 apart and 160 wide, which leaves gaps of 10. The row is centred: slot 0 sits at
  // x = -680, slot 4 at 0 and slot 8 at 680.
  for (int i = 0; i < 9; ++i) {
    Vec2 pos{-680.0f + i * 170.0f, 200};
    GameObject* slot = Sprite(scene, stage, std::string("Slot_") + kEffects[i], "round_rect_white", pos, {160, 200});
    slot->GetComponent<Image>()->type = Image::Type::Sliced;
    slot->GetComponent<Image>()->color = Color::Rgb255(74, 52, 38, 235);  // dark, so white particles show
    // Skips the "effect_" prefix by moving the pointer, so "effect_star" is labelled "star".
    Label(scene, slot, kEffects[i] + 7, {0, -80});
    // The frame and label exist by now, so an effect that cannot be loaded leaves a named empty
    // slot and the others still appear.
    auto effect = Resources::Get().Instantiate(std::string("Effect/") + kEffects[i]);
    if (!effect) continue;
    GameObject* e = scene.Adopt(effect, slot);
    e->SetLocalPosition({0, 10, -50});
    e->SetLocalScale({0.6f, 0.6f, 1});
    // One-shot effects replay every few seconds.
    auto replay = Sequence::Create();
    replay->AppendInterval(3.0f);
    // Switching the object off and on within one callback is what restarts the effect. It is done
    // to every effect that loaded, not just to the one-shot ones.
    replay->AppendCallback([e] { e->SetActive(false); e->SetActive(true); });
    replay->SetLoops(-1);
    replay->SetTarget(e);
  }
}

void Bowl(Engine& engine, GameObject* stage) {
  Scene& scene = engine.scene();
  GameObject* bowl = scene.CreateObject("Bowl", stage);
  bowl->SetSize({420, 420});
  bowl->SetLocalPosition({360, -140, 0});
  GameObject* back = Sprite(scene, bowl, "BowlBack", "circle_white", {0, 0}, {420, 420});
  back->GetComponent<Image>()->color = Color::Rgb255(238, 214, 176);
  // A closed ring: the bowl is seen from the side, gravity pulls the pieces to its bottom.
  AddRingWalls(*bowl, {0, 0}, 200, 40, 40, 0, 360, "Bowl");
  const char* foods[] = {"Food_10010", "Food_10234", "Food_10226", "Food_10013", "Food_10208"};
  // Three rows of eight: piece 0 starts at (-140, -20), piece 7 at (140, -20) and piece 23 at
  // (140, 70). Columns are 40 apart but pieces are 44 wide, so neighbours overlap slightly at
  // first. The five pictures repeat, so piece 5 looks like piece 0.
  for (int i = 0; i < 24; ++i) {
    GameObject* p = Sprite(scene, bowl, "Piece", foods[i % 5], {-140.0f + (i % 8) * 40.0f, -20.0f + (i / 8) * 45.0f},
                           {44, 44});
    p->SetTag("FoodPiece");
    p->AddComponent<Rigidbody2D>();
    p->AddComponent<BoxCollider2D>();
  }
  // The spatula belongs to the stage, not the bowl, so its positions are stage positions: (360,
  // 40) is 180 above the bowl's centre. It gets a collider but no Rigidbody2D, so only the sweep
  // and the drag move it.
  GameObject* spatula = Sprite(scene, stage, "Spatula", "chop_knife", {360, 40}, {60, 160});
  spatula->GetComponent<Image>()->raycastTarget = true;
  spatula->AddComponent<BoxCollider2D>();
  spatula->AddComponent<DraggedSpatula>();
  // The sweep reaches 140 to either side of the bowl's centre and ends where it began, so the
  // four-second loop repeats without a jump.
  auto sweep = Sequence::Create();
  sweep->Append(DOLocalMove(spatula, {220, -170, 0}, 1.2f)->SetEase(Ease::InOutSine));
  sweep->Append(DOLocalMove(spatula, {500, -170, 0}, 1.6f)->SetEase(Ease::InOutSine));
  sweep->Append(DOLocalMove(spatula, {360, 40, 0}, 1.2f)->SetEase(Ease::InOutSine));
  sweep->SetLoops(-1);
  sweep->SetTarget(spatula);
}

}  // namespace

void BuildMediaDemo(Engine& engine) {
  Scene& scene = engine.scene();
  GameObject* stage = scene.CreateObject("MediaDemo", engine.canvas());
  stage->SetAnchors({0, 0}, {1, 1});
  stage->SetOffsetMin({0, 0});
  stage->SetOffsetMax({0, 0});
  auto* bg = stage->AddComponent<Image>();
  bg->SetSpriteByName("kitchen_bg");
  bg->raycastTarget = false;
  Customer(engine, stage);
  Effects(engine, stage);
  Bowl(engine, stage);
}

}  // namespace lp::app
