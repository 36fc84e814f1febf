#pragma once
// One fixed text of a view (table T_Language), keyed by ViewName&TextGameObjName.
#include <cstdint>
#include <string>

namespace lp {

struct LanguageData {
  int32_t Id = 0;  // carried, not used
  std::string ViewName;         // the Name part of a view key
  std::string TextGameObjName;  // the text object's name in that view
  std::string CN;
  std::string EN;

  std::string Key() const { return ViewName + "&" + TextGameObjName; }
};

}  // namespace lp
