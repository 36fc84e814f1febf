// The bot at the wrapping board, through the same touches as a person: each
// filling dragged from the bowl onto the wrapper, the egg tapped open, the
// sauce brushed back and forth over the wrapper, the pouring bowl tipped over
// it, and a tap on the board once the wrapper is full.
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/IngredientBot.h"
#include "cooking/pot/PacketStuffingViewComponent.h"
#include "cooking/prep/ChoppingArea.h"
#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "engine/scene/GameObject.h"

namespace lp::app {
namespace {

constexpr float kBrushStroke = 140;
constexpr float kBrushLegSeconds = 0.3f;
constexpr int kBrushLegs = 8;

bool BrushOver(Autoplay& bot, DropBabecueBrush* brush, Vec2 board) {
  if (!brush || !brush->canDrop || !bot.Touchable(brush->gameObject())) return false;
  std::vector<Vec2> path{*PointOf(brush->gameObject())};
  for (int leg = 0; leg < kBrushLegs; ++leg) path.push_back(board + Vec2{leg % 2 ? kBrushStroke : -kBrushStroke, 0});
  bot.DragPath(path, kBrushLegSeconds);
  bot.Wait(0.5f);
  return true;
}

bool PacketStuffingSkill(Autoplay& bot, GameObject& view) {
  auto* stuffing = view.GetComponent<PacketStuffingViewComponent>();
  ChoppingArea* board = stuffing ? stuffing->choppingArea : nullptr;
  if (!stuffing || !board || !stuffing->StepRunning()) return false;
  auto boardAt = PointOf(board->gameObject());
  if (!boardAt) return false;
  if (board->canClick && bot.Touchable(board->gameObject())) {
    bot.TapObject(board->gameObject());
    bot.Wait(0.5f);
    return true;
  }
  DropFoodNeedCreateItem* bowl = stuffing->dropFoodNeedCreateItem;
  if (bowl && bowl->Candrop && bot.Touchable(bowl->gameObject())) {
    bot.Drag(*PointOf(bowl->gameObject()), *boardAt, 0.6f);
    bot.Wait(0.4f);
    return true;
  }
  if (FoodType_Six* pot = stuffing->foodType_Six; pot && BrushOver(bot, pot->dropBabecueBrush, *boardAt)) return true;
  OfferedIngredients offered;
  offered.hotBowl = stuffing->foodType_Seven;
  offered.egg = stuffing->egg;
  if (AddOfferedIngredient(bot, *boardAt, offered)) return true;
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterPacketStuffingBotSkills() { Autoplay::RegisterSkill("UIPacketStuffing_Panel", PacketStuffingSkill); }

}  // namespace lp::app
