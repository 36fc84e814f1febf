// The bot at the skewers and the grill: thread pieces from the plates onto the
// skewer in front; at the grill shake each seasoning jar over the skewers,
// brush the sauce along them and now and then turn them with a swipe.
#include <optional>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/grill/BarbecueViewComponent.h"
#include "cooking/grill/GrillComponent.h"
#include "cooking/grill/KebabDropFoodItemGrid.h"
#include "cooking/grill/KebabViewComponent.h"
#include "cooking/grill/PegwoodItem.h"
#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace lp::app {
namespace {

Vec2 DesignOf(const GameObject* o) { return Renderer::WorldToDesign(o->position().xy()); }

// The plate a person would take next: the first kind not yet on a skewer, else plates in turn.
DropFoodNeedCreateItem* NextPlate(Autoplay& bot, KebabDropFoodItemGrid& grid) {
  for (DropFoodNeedCreateItem* plate : grid.dropPlateFoodItems)
    if (plate && plate->Candrop && !grid.FingerTipsFoodIdList.empty() &&
        plate->CurrentStepData.StepFoodId == grid.FingerTipsFoodIdList.front())
      return plate;
  std::vector<DropFoodNeedCreateItem*> live;
  for (DropFoodNeedCreateItem* plate : grid.dropPlateFoodItems)
    if (plate && plate->Candrop && plate->gameObject()->activeInHierarchy()) live.push_back(plate);
  if (live.empty()) return nullptr;
  const int turn = static_cast<int>(bot.Recall("kebab plate turn", 0));
  bot.Remember("kebab plate turn", static_cast<float>(turn + 1));
  return live[turn % live.size()];
}

bool KebabSkill(Autoplay& bot, GameObject& view) {
  auto* kebab = view.GetComponent<KebabViewComponent>();
  PegwoodItem* skewer = kebab ? kebab->CurrentPegwood() : nullptr;
  if (!kebab || !kebab->kebabDropFoodItemGrid || !skewer || !kebab->Threading() || skewer->Sliding()) {
    bot.Wait(0.2f);
    return true;
  }
  DropFoodNeedCreateItem* plate = NextPlate(bot, *kebab->kebabDropFoodItemGrid);
  if (!plate) {
    bot.Wait(0.2f);
    return true;
  }
  bot.Drag(DesignOf(plate->gameObject()), DesignOf(skewer->gameObject()), 0.45f);
  return true;
}

// A point at the far side of the grill from `from`, on the grill's middle line.
Vec2 AcrossTheGrill(const GrillComponent& grill, Vec2 from) {
  Vec2 c[4];
  grill.gameObject()->WorldCorners(c);
  Vec2 left = Renderer::WorldToDesign((c[0] + c[1]) * 0.5f), right = Renderer::WorldToDesign((c[2] + c[3]) * 0.5f);
  Vec2 far = from.x > (left.x + right.x) / 2 ? left : right;
  return {far.x + (far.x < from.x ? 60.0f : -60.0f), DesignOf(grill.gameObject()).y};
}

bool BarbecueSkill(Autoplay& bot, GameObject& view) {
  auto* bbq = view.GetComponent<BarbecueViewComponent>();
  GrillComponent* grill = bbq ? bbq->grillComponent : nullptr;
  if (!bbq || !grill) return false;
  // Seasoning: drag a jar over the skewers and keep shaking it across them.
  if (auto* tray = bbq->Offered<Three_RelishDishItem>())
    for (DropRelishDishItem* jar : tray->dishes())
      if (jar && jar->CanDrop && !jar->InDrop && jar->gameObject()->activeInHierarchy()) {
        Vec2 from = DesignOf(jar->gameObject());
        bot.Drag(from, AcrossTheGrill(*grill, from), 4.0f);
        return true;
      }
  // Sauce: brush slowly along the row of skewers.
  if (auto* pot = bbq->Offered<FoodType_Six>())
    if (DropBabecueBrush* brush = pot->dropBabecueBrush; brush && brush->canDrop) {
      Vec2 from = DesignOf(brush->gameObject());
      bot.Drag(from, AcrossTheGrill(*grill, from), 4.0f);
      return true;
    }
  // While it grills, a turn now and then, as a cook would.
  if (!grill->Pause && !grill->TweenInPlay && bot.playTime() - bot.Recall("grill turned at", -100) > 6) {
    bot.Remember("grill turned at", bot.playTime());
    Vec2 mid = DesignOf(grill->gameObject());
    const bool right = static_cast<int>(bot.Recall("grill turns", 0)) % 2 == 0;
    bot.Remember("grill turns", bot.Recall("grill turns", 0) + 1);
    bot.Swipe({mid.x + (right ? -200.0f : 200.0f), mid.y}, {mid.x + (right ? 200.0f : -200.0f), mid.y}, 0.3f);
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterGrillBotSkills() {
  Autoplay::RegisterSkill("UIkebab_Panel", KebabSkill);
  Autoplay::RegisterSkill("UIBarbecue_Panel", BarbecueSkill);
}

}  // namespace lp::app
