/*
 * Turns the JSON properties of prefab components into live UI components. For each type name,
 * RegisterUIComponents hands the registry a function that adds the component to the given object
 * and fills its fields, so it has to run before objects using these names are built. Small readers
 * for colours, vectors, padding and object references are shared between them. Missing keys are
 * allowed throughout and leave a default in place.
 */
#include "engine/ui/UIComponents.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/LineDrawer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace lp {
namespace {
using json = nlohmann::json;

// "#ff8000" gives 255, 128, 0 with alpha 255, while array elements are taken as they stand, with
// alpha 1 if there are only three. Any other kind of value, or a string too short or without the
// '#', gives the fallback.
Color ReadColor(const json& j, Color fallback) {
  if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    if (s.size() >= 7 && s[0] == '#') {
      auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16); };
      return Color::Rgb255(hex(1), hex(3), hex(5), s.size() >= 9 ? hex(7) : 255);
    }
    return fallback;
  }
  if (j.is_array() && j.size() >= 3)
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
  return fallback;
}

// Callers pass a null json for a missing key, which is no array and so gives the fallback.
Vec2 ReadVec2(const json& j, Vec2 fallback) {
  return j.is_array() && j.size() >= 2 ? Vec2{j[0].get<float>(), j[1].get<float>()} : fallback;
}

void ReadGraphic(Graphic& g, const json& p) {
  // The contains test has to come first: operator[] on a const json must not be given a missing
  // key. The component's current values serve as defaults, so what its constructor set survives
  // unless the prefab says otherwise.
  if (p.contains("color")) g.color = ReadColor(p["color"], g.color);
  g.raycastTarget = p.value("raycast", g.raycastTarget);
  g.gray = p.value("gray", g.gray);
}

// The name is looked up from `o` at once and the pointer kept, so the object it names must already
// exist when the component is added. Without the key the result is null.
GameObject* Ref(GameObject& o, const json& p, const char* key) {
  if (!p.contains(key)) return nullptr;
  return o.Find(p[key].get<std::string>());
}

void AddImage(GameObject& o, const json& p) {
  auto* img = o.AddComponent<Image>();
  ReadGraphic(*img, p);
  if (p.contains("sprite")) img->SetSpriteByName(p["sprite"].get<std::string>());
  std::string type = p.value("imageType", "simple");
  // An unknown name falls back to Simple, as an unknown fill method below falls back to
  // Horizontal.
  img->type = type == "sliced" ? Image::Type::Sliced : type == "filled" ? Image::Type::Filled : Image::Type::Simple;
  std::string fill = p.value("fillMethod", "horizontal");
  img->fillMethod = fill == "vertical" ? Image::FillMethod::Vertical
                    : fill == "radial" ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal;
  img->fillOrigin = p.value("fillOrigin", 0);
  img->fillAmount = p.value("fillAmount", 1.0f);
  img->fillClockwise = p.value("clockwise", true);
  img->preserveAspect = p.value("preserveAspect", false);
  // Comes after the sprite is set, since the size is taken from it.
  if (p.value("nativeSize", false)) img->SetNativeSize();
}

void AddText(GameObject& o, const json& p) {
  auto* t = o.AddComponent<Text>();
  ReadGraphic(*t, p);
  t->raycastTarget = p.value("raycast", false);
  t->text = p.value("text", "");
  t->fontSize = p.value("size", 28);
  std::string h = p.value("align", "center"), v = p.value("valign", "middle");
  t->hAlign = h == "left" ? Text::HAlign::Left : h == "right" ? Text::HAlign::Right : Text::HAlign::Center;
  t->vAlign = v == "top" ? Text::VAlign::Top : v == "bottom" ? Text::VAlign::Bottom : Text::VAlign::Middle;
  t->wrap = p.value("wrap", true);
  t->bestFit = p.value("bestFit", true);
  // The key's presence switches the outline on and its value is the colour. A value that is no
  // colour, such as true, keeps the default black.
  if (p.contains("outline")) {
    t->outline = true;
    t->outlineColor = ReadColor(p["outline"], t->outlineColor);
    t->outlineDistance = ReadVec2(p.value("outlineDistance", json()), t->outlineDistance);
  }
  // The gradient has to be a JSON object, because value() throws on other types; an empty one
  // gives white to black, meeting at 0.5.
  if (p.contains("gradient")) {
    t->gradient = true;
    t->topColor = ReadColor(p["gradient"].value("top", json()), t->topColor);
    t->bottomColor = ReadColor(p["gradient"].value("bottom", json()), t->bottomColor);
    t->gradientCenter = p["gradient"].value("center", 0.5f);
  }
  t->circleRadius = p.value("circleRadius", 0);
  t->circleSpaceCoff = p.value("circleSpace", 1.0f);
}

void AddButton(GameObject& o, const json& p) {
  auto* b = o.AddComponent<Button>();
  if (p.contains("target")) {
    // The Graphic is fetched now, so the target needs to have it before the button is added.
    if (auto* t = Ref(o, p, "target")) b->targetGraphic = t->GetComponent<Graphic>();
  }
  if (p.contains("interactable")) b->SetInteractable(p["interactable"].get<bool>());
}

void AddSlider(GameObject& o, const json& p) {
  auto* s = o.AddComponent<Slider>();
  s->fillRect = Ref(o, p, "fill");
  s->handleRect = Ref(o, p, "handle");
  s->minValue = p.value("min", 0.0f);
  s->maxValue = p.value("max", 1.0f);
  // Has to follow the range, as the value is clamped on entry: 5 in a range of 0 to 10 would
  // become 1 under the default maximum. It also moves the fill and handle, so those are set
  // beforehand.
  s->SetValueWithoutNotify(p.value("value", 0.0f));
}

void AddScroll(GameObject& o, const json& p) {
  auto* s = o.AddComponent<ScrollRect>();
  s->content = Ref(o, p, "content");
  s->viewport = Ref(o, p, "viewport");
  // A viewport alone is enough if its first child is the content. With neither given, content
  // stays null and scrolling does nothing.
  if (s->viewport && !s->content) s->content = s->viewport->GetChild(0);
  s->inertia = p.value("inertia", true);
}

Padding ReadPadding(const json& p) {
  Padding pad;
  if (p.contains("padding") && p["padding"].is_array() && p["padding"].size() == 4) {
    auto& a = p["padding"];
    // The order is that of Padding's fields: left, right, top, bottom. An array of any other
    // length leaves all four at 0.
    pad = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
  }
  return pad;
}
}  // namespace

void RegisterUIComponents() {
  RegisterComponentType("Image", AddImage);
  RegisterComponentType("Text", AddText);
  RegisterComponentType("Button", AddButton);
  RegisterComponentType("Canvas", [](GameObject& o, const json& p) {
    auto* c = o.AddComponent<Canvas>();
    c->overrideSorting = p.value("overrideSorting", false);
    // CollectDrawList looks at the order only when overrideSorting is set; such canvases below the
    // root are drawn after the main pass, lower orders first.
    c->sortingOrder = p.value("sortingOrder", 0);
  });
  RegisterComponentType("CanvasGroup", [](GameObject& o, const json& p) {
    auto* g = o.AddComponent<CanvasGroup>();
    g->alpha = p.value("alpha", 1.0f);
    // False takes the graphics under this group out of RaycastDrawList's hits, except those under
    // a sorting canvas, whose walk starts without a group.
    g->blocksRaycasts = p.value("blocksRaycasts", true);
  });
  RegisterComponentType("RectMask2D", [](GameObject& o, const json&) { o.AddComponent<RectMask2D>(); });
  RegisterComponentType("Slider", AddSlider);
  RegisterComponentType("ScrollRect", AddScroll);
  RegisterComponentType("GridLayoutGroup", [](GameObject& o, const json& p) {
    auto* g = o.AddComponent<GridLayoutGroup>();
    g->cellSize = ReadVec2(p.value("cell", json()), g->cellSize);
    g->spacing = ReadVec2(p.value("spacing", json()), g->spacing);
    // 0 leaves the count to Arrange, which fits as many columns as the width allows.
    g->columns = p.value("columns", 0);
    g->centerRows = p.value("centerRows", false);
    g->padding = ReadPadding(p);
  });
  RegisterComponentType("HorizontalLayoutGroup", [](GameObject& o, const json& p) {
    auto* g = o.AddComponent<HorizontalLayoutGroup>();
    g->spacing = p.value("spacing", 0.0f);
    std::string a = p.value("align", "left");
    g->align = a == "center" ? HorizontalLayoutGroup::Align::Center
               : a == "right" ? HorizontalLayoutGroup::Align::Right : HorizontalLayoutGroup::Align::Left;
    g->reverse = p.value("reverse", false);
    g->padding = ReadPadding(p);
  });
  RegisterComponentType("LineDrawer", [](GameObject& o, const json& p) {
    auto* l = o.AddComponent<LineDrawer>();
    ReadGraphic(*l, p);
    // Set after ReadGraphic, so that a "raycast" key in the prefab cannot make the line catch
    // pointers.
    l->raycastTarget = false;
    l->width = p.value("width", l->width);
  });
  RegisterComponentType("HoleOverlay", [](GameObject& o, const json& p) {
    auto* h = o.AddComponent<HoleOverlay>();
    ReadGraphic(*h, p);
    h->padding = p.value("padding", h->padding);
  });
  RegisterComponentType("EventPenetrateTool", [](GameObject& o, const json& p) {
    auto* t = o.AddComponent<EventPenetrateTool>();
    // SetTarget is called only when the reference yields an object.
    if (auto* target = Ref(o, p, "target")) t->SetTarget(target);
  });
}

}  // namespace lp
