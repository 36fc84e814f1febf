#pragma once
// Registers the prefab component types of the cooking toolkit:
// DropPlateFoodItem, DropFoodNeedCreateItem, DropFoodItem,
// FingerComponent, the relish dishes and holders, the food type items, the
// basting brush, pot pieces, spatula and stirring tool, TrailingTool, OutLine, GraphicText, CircleText. Properties are listed beside each
// registration in ToolkitComponents.cpp. Call once at start-up, after the
// engine registered its own types. It also plugs the food type items into
// StepRecordPlayer (RegisterFoodTypeItems).
namespace lp {
void RegisterToolkitComponents();
// The relish trays (FoodType 2), the bowl (3), the tray (4), the egg (5), the
// brush (6) and the pouring bowl (7), each by its own RegisterPlayer.
void RegisterFoodTypeItems();
}  // namespace lp
