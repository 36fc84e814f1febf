// The bot on the chopping board: swipe along the guide while it asks for
// cuts, then drag the cut food onto the plate.
#include <cmath>
#include <utility>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/GratePeelBotSkills.h"
#include "cooking/prep/ChopLineTips.h"
#include "cooking/prep/ChopPlate.h"
#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/ChoppingComponent.h"
#include "cooking/prep/DropChopItem.h"
#include "data/CookFoodStepType.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace lp::app {
namespace {

// The chopping board: swipe along the guide while it asks for cuts, then drag
// the cut food onto the plate.
bool ChopSkill(Autoplay& bot, GameObject& view) {
  auto* chop = view.GetComponent<ChopVegetablesComponent>();
  if (!chop) return false;
  if (ChopVegetablesComponent::CurrentViewType == static_cast<int>(CookFoodStepType::Grater)) return GraterSkill(bot, *chop);
  if (ChopVegetablesComponent::CurrentViewType == static_cast<int>(CookFoodStepType::Peel)) return PeelSkill(bot, *chop);
  if (!chop->choppingComponent) return false;
  ChoppingComponent* board = chop->choppingComponent;
  ChopLineTips* guide = board->chopLineTips;
  if (guide && guide->IsShow() && guide->judgeChopStar && guide->rect_Self->activeInHierarchy()) {
    Vec2 c[4];
    guide->rect_Self->WorldCorners(c);
    // Along the guide's long side, from one end to the other, a little beyond both.
    Vec2 a = Renderer::WorldToDesign((c[0] + c[3]) * 0.5f), b = Renderer::WorldToDesign((c[1] + c[2]) * 0.5f);
    Vec2 a2 = Renderer::WorldToDesign((c[0] + c[1]) * 0.5f), b2 = Renderer::WorldToDesign((c[2] + c[3]) * 0.5f);
    if (Vec2::Distance(a2, b2) > Vec2::Distance(a, b)) { a = a2; b = b2; }
    Vec2 dir = (b - a).Normalized();
    if (std::fabs(dir.y) > std::fabs(dir.x) ? dir.y < 0 : dir.x < 0) std::swap(a, b);  // down or to the right
    dir = (b - a).Normalized();
    bot.Swipe(a - dir * 10.0f, b + dir * 10.0f, 0.25f);
    return true;
  }
  DropChopItem* food = board->dropChopItem;
  if (food && food->CanDrop && chop->chopPlate) {
    auto from = Autoplay::CenterOf(food->gameObject());
    auto to = Autoplay::CenterOf(chop->chopPlate->gameObject());
    if (from && to) {
      bot.Drag(*from, *to, 0.5f);
      return true;
    }
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterPrepBotSkills() { Autoplay::RegisterSkill("ChopVegetables_Panel", ChopSkill); }

}  // namespace lp::app
