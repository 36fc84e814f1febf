// The bot on the grating and peeling boards of the chopping view, through the
// same touches as a person: rub the food up and down over the grater, drag
// peel onto the pile, then the pile onto the plate.
#include "app/bot/GratePeelBotSkills.h"

#include "app/Autoplay.h"
#include "cooking/prep/ChopPlate.h"
#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/GraterDropFood.h"
#include "cooking/prep/GraterFoodChildComponent.h"
#include "cooking/prep/GratringComponent.h"
#include "cooking/prep/PeelingComponent.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "engine/scene/GameObject.h"

namespace lp::app {
namespace {

// A finished pile goes onto the plate once both are in place.
bool DragPileToPlate(Autoplay& bot, GraterFoodChildComponent* pile, ChopVegetablesComponent& chop) {
  if (!pile || !pile->CanDrop || !chop.chopPlate) return false;
  auto from = Autoplay::CenterOf(pile->gameObject());
  auto to = Autoplay::CenterOf(chop.chopPlate->gameObject());
  bool plateIn = chop.chopPlate->gameObject()->localPosition() == chop.vec_PlateTargetPos;
  if (!from || !to || !plateIn) return false;
  bot.Drag(*from, *to, 0.5f);
  return true;
}

}  // namespace

bool GraterSkill(Autoplay& bot, ChopVegetablesComponent& chop) {
  auto* board = static_cast<GratringComponent*>(chop.gratringComponent);
  if (!board) return false;
  if (DragPileToPlate(bot, board->graterFoodChildComponent, chop)) return true;
  GraterDropFood* food = board->graterDropFood;
  if (food && food->canDrop && board->trans_Grater) {
    auto from = Autoplay::CenterOf(food->gameObject());
    auto grater = Autoplay::CenterOf(board->trans_Grater);
    if (from && grater) {
      // Over the grater, then a dozen strokes of about two stretches each.
      std::vector<Vec2> path{*from, *grater};
      for (int stroke = 0; stroke < 12; ++stroke) path.push_back(*grater + Vec2{0, (stroke % 2) ? 120.0f : -120.0f});
      bot.DragPath(path, 0.1f);
      return true;
    }
  }
  bot.Wait(0.25f);
  return true;
}

bool PeelSkill(Autoplay& bot, ChopVegetablesComponent& chop) {
  auto* board = static_cast<PeelingComponent*>(chop.peelingComponent);
  if (!board) return false;
  if (DragPileToPlate(bot, board->graterFoodChildComponent, chop)) return true;
  DropFoodNeedCreateItem* food = board->dropFoodNeedCreateItem;
  GameObject* holder = board->trans_PeelFood;
  bool foodInPlace = holder && holder->localPosition() == board->pos_PeelFoodTarget;
  if (food && food->Candrop && foodInPlace && board->graterFoodChildComponent) {
    auto from = Autoplay::CenterOf(food->gameObject());
    auto to = Autoplay::CenterOf(board->graterFoodChildComponent->gameObject());
    if (from && to) {
      bot.Drag(*from, *to, 0.4f);
      return true;
    }
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace lp::app
