#pragma once
// Base of everything the UI draws (images, texts, lines, overlays).
// A graphic with raycastTarget set can be found under the pointer.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class UIDrawContext;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  bool gray = false;  // the grey material: drawn from the grey copy of the atlas
  Color tint = Color::White();  // state tint set by a button, multiplied in

  // Colour including the alpha of enclosing CanvasGroups.
  Color EffectiveColor() const;
  virtual void Draw(UIDrawContext& ctx) const = 0;
  // True when the world point counts as a hit on this graphic.
  virtual bool HitTest(Vec2 world) const;
  // The colour when drawing this graphic paints every pixel of `design` (a
  // rectangle in design pixels, origin top left) with that one opaque colour.
  virtual std::optional<Color> PlainFillOver(Rect design) const { return std::nullopt; }
};

// A component beside a graphic that may refuse hits at some points.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 world) const = 0;
};

// Multiplies the alpha of everything beneath it; can block raycasts for its subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

// A canvas root, or a nested canvas with its own drawing order: a subtree with
// overrideSorting draws (and is hit) above the rest by sortingOrder.
class Canvas : public Component {
 public:
  bool overrideSorting = false;
  int sortingOrder = 0;
};

// Clips the drawing and hits of its subtree to its own rectangle.
class RectMask2D : public Component {};

}  // namespace lp
