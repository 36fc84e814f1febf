#pragma once
// Registers the prefab component types of the cooking toolkit:
// DropPlateFoodItem, DropFoodNeedCreateItem, DropFoodItem,
// FingerComponent, the relish dishes and holders, the food type items, the
// basting brush, pot pieces, spatula and stirring tool, TrailingTool, OutLine, GraphicText, CircleText. Properties are listed beside each
// registration in ToolkitComponents.cpp. Call once at start-up, after the
// engine registered its own types.
namespace lp {
void RegisterToolkitComponents();
}  // namespace lp
