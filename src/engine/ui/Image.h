#pragma once
// A sprite drawn over the object's rectangle, tinted by colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace lp {

struct Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins: Horizontal 0 left 1 right; Vertical 0 bottom 1 top;
  // Radial360 0 bottom 1 right 2 top 3 left.
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;   // 0..1
  bool fillClockwise = true;
  bool preserveAspect = false;

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  // By name from the atlases; an unknown name logs and clears the sprite.
  void SetSpriteByName(const std::string& name);
  const std::string& spriteName() const;
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();
  void SetAlpha(float a) { color.a = a; }

  void Draw(UIDrawContext& ctx) const override;
  // A plain colour (no sprite), opaque, upright and over all of `design`.
  std::optional<Color> PlainFillOver(Rect design) const override;

 private:
  void DrawSimple(UIDrawContext& ctx, Rect r, const Affine& m, Color c) const;
  void DrawSliced(UIDrawContext& ctx, Rect r, const Affine& m, Color c) const;
  void DrawFilled(UIDrawContext& ctx, Rect r, const Affine& m, Color c) const;
  const Sprite* sprite_ = nullptr;
};

}  // namespace lp
