#pragma once
// A cooked dish on the counter, dragged to a customer. The slot is empty while
// the image is hidden. Releasing the dish over an element tagged `targetTag`
// reports (index, dish, customer) through collisionEvent whether or not that
// customer ordered it; the customer is the DishTaker on the element or one
// of its ancestors (none when there is none). Only a customer who ordered this
// dish keeps it: the item hides; otherwise it slides back to its slot.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/FoodData.h"

namespace lp {

class Image;
class DishTaker;

class DropFoodItem : public DropItemBase {
 public:
  using CollisionAction = std::function<void(int, const FoodData&, DishTaker*)>;

  Image* img_Food = nullptr;
  int currentFoodDataIndex = -1;   // index in the caller's list; -1 when empty
  std::string targetTag;
  Vec3 eu_SelfInit;                // local rotation at creation
  Vec3 vec_InitPos;                // local position at creation
  FoodData currentFoodData;
  DishTaker* personClient = nullptr;  // the customer found at the last drop
  CollisionAction collisionEvent;

  static constexpr float kReturnSeconds = 0.2f;

  void SetData(const FoodData& foodData, int fooddataindex, const std::string& targettag,
               CollisionAction collisionComplete);
  void SetNull();
  bool IsNull() const;

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void ReturnToSlot();
  // Back at the recorded place, upright and at full size, with no tween running on it.
  void ResetPlacement();
};

}  // namespace lp
