#pragma once
// The shipped tables' step records of one cooking kind of a dish, in StepId
// order, as the sequencer hands them to a step view.
#include <string>
#include <vector>

#include "data/FoodData.h"
#include "data/ReadExcelHelper.h"
#include "data/StepData.h"

namespace lp::test {

inline std::vector<StepData> StepsOf(int dishId, int kind) {
  std::vector<StepData> out;
  const FoodData* dish = ReadExcelHelper::Instacne->GetFoodDataById(dishId);
  if (!dish) return out;
  const std::string& ids = dish->StepId;
  size_t start = 0;
  while (start <= ids.size()) {
    size_t end = ids.find(',', start);
    std::string part = ids.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty())
      if (const StepData* s = ReadExcelHelper::Instacne->GetStepDataById(std::stoi(part)); s && s->StepOrder == kind)
        out.push_back(*s);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace lp::test
