#pragma once
// What a cooked dish dragged off the counter is handed to: something that has
// ordered one dish (a seated customer). The counter's customers implement it;
// the toolkit finds it on the element under the finger or one of its ancestors.
namespace lp {

struct FoodData;

class DishTaker {
 public:
  // The dish asked for; none when nothing is ordered now.
  virtual const FoodData* OrderedDish() const = 0;

 protected:
  ~DishTaker() = default;
};

}  // namespace lp
