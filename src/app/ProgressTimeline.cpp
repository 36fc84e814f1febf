/*
 * Looks at the bag about once per second of play and notes when a dish first shows up as unlocked
 * or cooked. A time is that of the look, so it can be up to about a second late.
 */
#include "app/ProgressTimeline.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "player/UserBagcomponent.h"

namespace lp::app {

void ProgressTimeline::AfterFrame(double playSeconds) {
  if (playSeconds < nextLook_) return;
  // At 12.4 the next look is due at 13. It is set before the bag is checked, so a missing bag is
  // tried again a second later.
  nextLook_ = std::floor(playSeconds) + 1;
  const UserBagcomponent* bag = UserBagcomponent::Instan;
  if (!bag) return;
  // emplace leaves an existing entry alone, which keeps the first time.
  for (int32_t dish : bag->UserUnlockFoodIds()) unlockedAt_.emplace(dish, playSeconds);
  for (auto [dish, times] : bag->CookedThisRun())
    if (times > 0) firstCookedAt_.emplace(dish, playSeconds);
}

std::string ProgressTimeline::Json() const {
  auto seconds = [](const std::map<int, double>& at) {
    nlohmann::json j = nlohmann::json::object();
    for (auto [dish, t] : at) j[std::to_string(dish)] = std::lround(t);
    return j;
  };
  return nlohmann::json{{"unlockedAt", seconds(unlockedAt_)}, {"firstCookedAt", seconds(firstCookedAt_)}}.dump();
}

}  // namespace lp::app
