#pragma once
// The game's random choices: a customer's order, the popup offered after
// cooking, draws without repetition, shuffles and random offsets. All draws
// use one uniform generator, seeded from the run's seed (RandomSeeds, source
// "orders") or by a test; integer draws are in [min, max), the upper bound
// excluded.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "shell/GameError.h"

namespace lp {

class ReadExcelHelper;

// What the order choice needs to know about the player.
struct OrderState {
  std::array<int32_t, 3> bagSlots{0, 0, 0};  // dish id per plate, 0 = empty
  std::vector<int32_t> unlockedFoodIds;      // UserUnlockFoodIds
  std::vector<int32_t> bonusFoodIds;         // BonusFoodIds (5, 10)
  int32_t gold = 0;
};

class RandomHelper {
 public:
  static int32_t type;   // the last dish chosen
  static int32_t index;  // the last bag slot found (-1 when the bag was empty)

  // The uniform generator behind every draw.
  static std::mt19937& Engine();
  // Seeds it directly, until the run's seed changes.
  static void Seed(uint32_t seed);
  // Uniform integer in [min, max); min when the range is empty.
  static int32_t Range(int32_t min, int32_t max);
  // Uniform float in [min, max].
  static float Range(float min, float max);

  // The dish a new customer orders: one of the plates' dishes when there are
  // any (a dish on two plates is twice as likely); else the next dish to
  // unlock once the player can afford it; else a random unlocked dish.
  static int32_t RandomPersonNeedFoodType(const OrderState& state, const ReadExcelHelper& tables);
  // The first dish in table order that is neither unlocked nor a bonus dish; -1 when none.
  static int32_t GetNeedFoodId(const std::vector<int32_t>& allFoodId, const std::vector<int32_t>& unlocked,
                               const std::vector<int32_t>& bonus);

  // A popup key from the rotation (entries in order, weights summing to 100);
  // "" for an empty rotation. The one-argument form reads GameConst::PopViewRotateDic.
  static std::string RandomPopViewName(const std::vector<std::pair<std::string, int32_t>>& rotation);
  static std::string RandomPopViewName();

  // `take` distinct integers from min .. min + count - 1, without repetition.
  static std::vector<int32_t> GetRandom(int32_t min, int32_t count, int32_t take);

  // The items of `list` in a random order, in the list shared by all calls
  // for this element type (cleared and refilled each call). A missing list
  // raises GameError.
  template <class T>
  static std::vector<T>& RandomByPotFoodItemList(const std::vector<T>* list);
  template <class T>
  static std::vector<T>& potFoodItems() {
    static std::vector<T> shared;
    return shared;
  }

  // second := a draw in [2, 5); first := 0 when justRow, else a draw in [2, 5).
  static void RandomTwoNum(int32_t& first, int32_t& second, bool justRow);
  // (x, y, 0) with x in [minx, maxx) and y in [miny, maxy); bounds cut toward zero.
  static Vec3 Random2DPostion(float minx, float maxx, float miny, float maxy);
  // (0, 0, z) with z in [minz, maxz); bounds cut toward zero.
  static Vec3 Random2DEulerAngles(float minz, float maxz);
};

template <class T>
std::vector<T>& RandomHelper::RandomByPotFoodItemList(const std::vector<T>* list) {
  if (!list) throw GameError("要随机的列表为空...........");
  auto order = GetRandom(0, static_cast<int32_t>(list->size()), static_cast<int32_t>(list->size()));
  auto& out = potFoodItems<T>();
  out.clear();
  for (int32_t i : order) out.push_back((*list)[i]);
  return out;
}

}  // namespace lp
