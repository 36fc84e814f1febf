#pragma once
// What a player does with whatever ingredient a station offers: drag the plate's
// food, a relish dish (shaking a shaker over the food), a bowl, the hot-oil bowl
// or a tray's portion onto the vessel, or tap the egg twice.
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace lp {
class Button;
class DropPlateFoodItem;
class FoodType_Four;
class FoodType_Seven;
class FoodType_Three;
class GameObject;
class RelishDishHolder;
class StepViewBase;
}  // namespace lp

namespace lp::app {

class Autoplay;

struct OfferedIngredients {
  DropPlateFoodItem* plate = nullptr;
  FoodType_Three* bowl = nullptr;
  FoodType_Four* tray = nullptr;
  FoodType_Seven* hotBowl = nullptr;
  RelishDishHolder* relish = nullptr;
  std::weak_ptr<GameObject> egg;
};

std::optional<Vec2> PointOf(const GameObject* o);

// What a station offers the player right now.
OfferedIngredients OfferedBy(const StepViewBase& view);

// Drags (or taps) the ingredient that waits for the player onto `target`; true when it acted.
bool AddOfferedIngredient(Autoplay& bot, Vec2 target, const OfferedIngredients& offered);

// Taps a machine's start button while `live` (it pulses for the player); true when it tapped.
bool TapLiveButton(Autoplay& bot, Button* button, bool live);

}  // namespace lp::app
