/*
 * Makes the toolkit's components available to prefab data by type name and plugs the food type
 * items into the step player. Types without properties are registered plainly; the others get a
 * lambda that adds the component to the object and then fills its fields from the JSON. The two
 * readers here return the fallback they are given, usually the component's own default, when a
 * value is missing or malformed. Components with an Apply get it last, after their fields are set.
 */
#include "cooking/toolkit/ToolkitComponents.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/CircleText.h"
#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/DropFoodItem.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/FoodType_Four.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "cooking/toolkit/PotFoodItem.h"
#include "cooking/toolkit/RelishDishHolder.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/GraphicText.h"
#include "cooking/toolkit/OutLine.h"
#include "cooking/toolkit/TrailingTool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "shell/PrefabProps.h"

namespace lp {
namespace {
using json = nlohmann::json;

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; anything else keeps the fallback.
Color ReadColor(const json& p, const char* key, Color fallback) {
  auto it = p.find(key);
  if (it == p.end()) return fallback;
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    // The lengths count the '#': 7 characters for six digits, 9 for eight. The three-digit short
    // form is refused and keeps the fallback.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return fallback;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is no hex digit, so "#12g456" leaves `end` on the
    // 'g' and the whole value is refused rather than half read.
    if (!end || *end) return fallback;
    // Six digits carry no alpha, so they move up one byte and get 0xff: "#3b2a20" becomes
    // 0x3b2a20ff, that is 59, 42, 32 and 255. Both forms then unpack with the same shifts.
    if (s.size() == 7) v = (v << 8) | 0xff;
    return Color::Rgb255((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
  }
  if (it->is_array() && it->size() >= 3) {
    // All entries are checked, even those past the fourth, before the reads below, because
    // get<float>() throws on a string. [1, 0.5, 0] passes and gets alpha 1.
    for (auto& n : *it)
      if (!n.is_number()) return fallback;
    const json& a = *it;
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a.size() > 3 ? a[3].get<float>() : 1.0f};
  }
  return fallback;
}

Vec2 ReadVec2(const json& p, const char* key, Vec2 fallback) {
  auto it = p.find(key);
  // The size test must come before the indexing, since operator[] past the end of a const json
  // array is undefined. [2] keeps the fallback, while [2, -2, 9] reads as (2, -2) and the third
  // entry is ignored.
  if (it == p.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

// FoodType 1 is absent because StepRecordPlayer's own table starts with it. Registering a type
// again replaces the earlier player, so a substitute has to be registered after this call.
void RegisterFoodTypeItems() {
  RelishDishHolder::RegisterPlayer();
  FoodType_Three::RegisterPlayer();
  FoodType_Four::RegisterPlayer();
  Animation_Egg::RegisterPlayer();
  FoodType_Six::RegisterPlayer();
  FoodType_Seven::RegisterPlayer();
}

void RegisterToolkitComponents() {
  RegisterFoodTypeItems();
  RegisterPlainComponentType<DropPlateFoodItem>("DropPlateFoodItem");
  RegisterPlainComponentType<DropFoodNeedCreateItem>("DropFoodNeedCreateItem");
  RegisterPlainComponentType<DropFoodItem>("DropFoodItem");
  RegisterPlainComponentType<FingerComponent>("FingerComponent");
  RegisterPlainComponentType<DropRelishDishItem>("DropRelishDishItem");
  RegisterPlainComponentType<Five_RelishDishItem>("Five_RelishDishItem");
  RegisterPlainComponentType<Three_RelishDishItem>("Three_RelishDishItem");
  RegisterPlainComponentType<FoodType_Three>("FoodType_Three");
  RegisterPlainComponentType<FoodType_Four>("FoodType_Four");
  RegisterPlainComponentType<FoodType_Six>("FoodType_Six");
  RegisterPlainComponentType<FoodType_Seven>("FoodType_Seven");
  RegisterPlainComponentType<Animation_Egg>("Animation_Egg");
  RegisterPlainComponentType<DropBabecueBrush>("DropBabecueBrush");
  RegisterPlainComponentType<PotFoodItem>("PotFoodItem");
  RegisterPlainComponentType<ShovelComponent>("ShovelComponent");
  RegisterPlainComponentType<DropStirTool>("DropStirTool");
  // {"type":"TrailingTool", "distance":0.01, "show":false}
  RegisterComponentType("TrailingTool", [](GameObject& o, const json& p) {
    auto* t = o.AddComponent<TrailingTool>();
    // The field's present value doubles as the fallback, so the default is kept in the component's
    // class alone and a prefab may leave the key out.
    t->distanceOfPositions = ReadFloat(p, "distance", t->distanceOfPositions);
    // value() falls back only when the key is missing; a "show" that is not a boolean, such as 1
    // or "true", throws.
    t->IsShowTrail = p.value("show", false);
  });
  // {"type":"OutLine", "color":"#3b2a20", "distance":[2,-2]} (after the Text)
  RegisterComponentType("OutLine", [](GameObject& o, const json& p) {
    auto* t = o.AddComponent<OutLine>();
    t->effectColor = ReadColor(p, "color", t->effectColor);
    t->effectDistance = ReadVec2(p, "distance", t->effectDistance);
    // Comes after both fields, so that it works with the prefab's values and not the defaults.
    t->Apply(true);
  });
  // {"type":"GraphicText", "top":"#ffffff", "bottom":"#000000", "center":0.5}
  RegisterComponentType("GraphicText", [](GameObject& o, const json& p) {
    auto* t = o.AddComponent<GraphicText>();
    t->topColor = ReadColor(p, "top", t->topColor);
    t->bottomColor = ReadColor(p, "bottom", t->bottomColor);
    t->center = ReadFloat(p, "center", t->center);
    t->Apply(true);
  });
  // {"type":"CircleText", "radius":300, "spaceCoff":1}
  RegisterComponentType("CircleText", [](GameObject& o, const json& p) {
    auto* t = o.AddComponent<CircleText>();
    // The fraction is cut off, so 300.9 gives 300. A missing radius becomes 0 here, while
    // spaceCoff below keeps the component's own value.
    t->radius = static_cast<int>(ReadFloat(p, "radius", 0));
    t->spaceCoff = ReadFloat(p, "spaceCoff", t->spaceCoff);
    t->Apply(true);
  });
}

}  // namespace lp
