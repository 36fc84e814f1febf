/*
 * Makes the game's random picks, from a customer's dish to popups, shuffles and offsets. Every
 * draw goes through Range to one shared generator, so a seeded run repeats only if the calls come
 * in the same order and number; an extra draw shifts all later ones. The order choice also leaves
 * its result in the static type and index, which hold until the next order overwrites them.
 */
#include "data/RandomHelper.h"

#include <algorithm>

#include "data/ReadExcelHelper.h"
#include "engine/core/RandomSeeds.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

int32_t RandomHelper::type = 0;
int32_t RandomHelper::index = -1;

namespace {
SeededGenerator& Generator() {
  static SeededGenerator generator{"orders"};
  return generator;
}
}  // namespace

std::mt19937& RandomHelper::Engine() { return Generator().get(); }

void RandomHelper::Seed(uint32_t seed) { Generator().Seed(seed); }

int32_t RandomHelper::Range(int32_t min, int32_t max) {
  // The distribution needs a lower bound no greater than its upper one, so an empty range returns
  // here, without using up a draw. Past this test max - 1 cannot overflow.
  if (max <= min) return min;
  return std::uniform_int_distribution<int32_t>(min, max - 1)(Engine());
}

float RandomHelper::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Engine());
}

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

int32_t RandomHelper::GetNeedFoodId(const std::vector<int32_t>& allFoodId, const std::vector<int32_t>& unlocked,
                                    const std::vector<int32_t>& bonus) {
  for (int32_t id : allFoodId)
    if (!Contains(unlocked, id) && !Contains(bonus, id)) return id;
  return -1;
}

// Tries plates, then the next affordable dish, then the unlocked ones. It only picks: neither gold
// nor the unlocked list changes.
int32_t RandomHelper::RandomPersonNeedFoodType(const OrderState& state, const ReadExcelHelper& tables) {
  index = -1;
  std::vector<int32_t> onPlates;
  for (size_t slot = 0; slot < state.bagSlots.size(); ++slot) {
    if (state.bagSlots[slot] <= 0) continue;
    // Keeps the first filled slot, which need not hold the dish picked below. With slots {5, 7, 7}
    // index is 0, while dish 7 is picked two times in three.
    if (index < 0) index = static_cast<int32_t>(slot);
    onPlates.push_back(state.bagSlots[slot]);
  }
  if (!onPlates.empty()) {
    type = onPlates[Range(0, static_cast<int32_t>(onPlates.size()))];
    return type;
  }
  int32_t next = GetNeedFoodId(tables.AllFoodId(), state.unlockedFoodIds, state.bonusFoodIds);
  if (next != -1 && state.gold >= tables.GetFoodDataPriceByFoodDataId(next)) {
    type = next;
    return type;
  }
  if (state.unlockedFoodIds.empty()) {
    // Dish 1 is unlocked from the first start; an empty list means a damaged save.
    Log::LogErr("玩家没有已解锁的菜品，顾客点第一道菜");
    // Drawing from the empty list would read past its end, so the menu's first dish is used, or id
    // 1 when no menu is loaded.
    type = tables.AllFoodId().empty() ? 1 : tables.AllFoodId().front();
    return type;
  }
  type = state.unlockedFoodIds[Range(0, static_cast<int32_t>(state.unlockedFoodIds.size()))];
  return type;
}

std::string RandomHelper::RandomPopViewName(const std::vector<std::pair<std::string, int32_t>>& rotation) {
  if (rotation.empty()) return {};
  int32_t r = Range(1, 101);
  if (rotation.size() == 1) return rotation.front().first;
  // Walks the running total until it reaches r, which lies in 1..100. With weights 30 and 70, r =
  // 30 gives the first key and r = 31 the second.
  int32_t sum = 0;
  for (const auto& [key, weight] : rotation) {
    sum += weight;
    if (sum >= r) return key;
  }
  // Reached when the weights add up to less than r; the last entry takes the remainder.
  return rotation.back().first;
}

std::string RandomHelper::RandomPopViewName() {
  std::vector<std::pair<std::string, int32_t>> rotation(GameConst::PopViewRotateDic.begin(),
                                                        GameConst::PopViewRotateDic.end());
  return RandomPopViewName(rotation);
}

std::vector<int32_t> RandomHelper::GetRandom(int32_t min, int32_t count, int32_t take) {
  if (count <= 0 || take <= 0) return {};
  take = std::min(take, count);
  std::vector<int32_t> pool(count);
  for (int32_t i = 0; i < count; ++i) pool[i] = min + i;
  std::vector<int32_t> result(take);
  for (int32_t i = 0; i < take; ++i) {
    // Draws from the shrinking front of the pool and fills the hole with its last unused number,
    // so nothing repeats. From {5, 6, 7, 8}, j = 1 takes 6 and leaves {5, 8, 7}.
    int32_t j = Range(0, count - i);
    result[i] = pool[j];
    pool[j] = pool[count - i - 1];
  }
  return result;
}

void RandomHelper::RandomTwoNum(int32_t& first, int32_t& second, bool justRow) {
  second = Range(2, 5);
  first = justRow ? 0 : Range(2, 5);
}

Vec3 RandomHelper::Random2DPostion(float minx, float maxx, float miny, float maxy) {
  // The casts select the integer Range, so offsets are whole numbers: bounds -2.7 and 2.7 give -2
  // to 1.
  float x = static_cast<float>(Range(static_cast<int32_t>(minx), static_cast<int32_t>(maxx)));
  float y = static_cast<float>(Range(static_cast<int32_t>(miny), static_cast<int32_t>(maxy)));
  return {x, y, 0};
}

Vec3 RandomHelper::Random2DEulerAngles(float minz, float maxz) {
  return {0, 0, static_cast<float>(Range(static_cast<int32_t>(minz), static_cast<int32_t>(maxz)))};
}

}  // namespace lp
