#pragma once
// A line or block of text (UTF-8, Chinese and English) in the object's rectangle.
// Optional effects: an eight-direction outline, a vertical colour gradient, and
// characters bent along a circle centred on the object's origin.
#include <string>

#include "engine/ui/Graphic.h"

namespace lp {

class Text : public Graphic {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  std::string text;
  int fontSize = 28;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;          // wrap at the rectangle's width
  bool bestFit = true;       // shrink (down to minSize) until the text fits the rectangle
  int minSize = 10;

  // Outline: eight copies shifted by +-distance in outlineColor, beneath the glyphs
  // (made once into one picture of the ring and drawn in one go).
  bool outline = false;
  Color outlineColor = Color::Black();
  Vec2 outlineDistance{2, 2};
  // Gradient: topColor at the top, bottomColor at the bottom, meeting at `center` (0..1 from the bottom).
  bool gradient = false;
  Color topColor = Color::White();
  Color bottomColor = Color::Black();
  float gradientCenter = 0.5f;
  // Circle: characters placed along a circle of that radius (0: off).
  int circleRadius = 0;
  float circleSpaceCoff = 1;

  Text() { raycastTarget = false; }
  void SetText(std::string t) { text = std::move(t); }
  void Draw(UIDrawContext& ctx) const override;

 private:
  void DrawBlock(UIDrawContext& ctx) const;
  Vec2 OutlineShift() const;
  void DrawCircle(UIDrawContext& ctx) const;
};

}  // namespace lp
