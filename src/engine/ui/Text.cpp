/*
 * Draws a string through pictures obtained from TextCache, either as one aligned block or
 * character by character along a circle. Both paths draw the outline ring first and the glyphs
 * over it, and both end in Blit, which applies the gradient and the context's alpha.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIDraw.h"

namespace lp {
namespace {

int AlignCode(Text::HAlign a) { return a == Text::HAlign::Left ? 0 : (a == Text::HAlign::Center ? 1 : 2); }

// Draws a text texture whose lower-left corner is at `origin` (local units).
void Blit(UIDrawContext& ctx, const TextImage& img, const Affine& m, Vec2 origin, Color top, Color bottom,
          float center) {
  if (!img.texture) return;
  TextureId tex = img.texture;
  Vertex v[6];
  float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  // Two bands so the gradient's meeting point can move: bottom -> mid -> top.
  Color mid = Color::Lerp(bottom, top, 0.5f);
  // The halfway colour sits at this height: with h = 40 and center = 0.25 it lies 10 units above
  // the bottom, and the upper band stretches over the other 30.
  float ym = h * Clamp01(center);
  Vec2 local[6] = {{0, 0}, {w, 0}, {0, ym}, {w, ym}, {0, h}, {w, h}};
  Color cols[6] = {bottom, bottom, mid, mid, top, top};
  for (int i = 0; i < 6; ++i) {
    Vec2 p = origin + local[i];
    Color c = cols[i];
    c.a *= ctx.alpha;
    // Local y rises while texture rows run downward, so v is flipped.
    v[i] = {Renderer::WorldToDesign(m.Apply(p)), c, {local[i].x / w, 1 - local[i].y / h}};
  }
  static const int idx[12] = {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
  ctx.renderer().DrawGeometry(tex, v, 6, idx, 12);
}

// UTF-8 code points as separate strings.
std::vector<std::string> SplitCharacters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes are taken. A
    // stray continuation byte counts as one, so the loop always moves on, and substr shortens a
    // sequence cut off by the end of the string.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace

// Whole pixels, as the ring is made of pixel-shifted copies; a negative distance outlines alike.
Vec2 Text::OutlineShift() const {
  return {std::round(std::fabs(outlineDistance.x)), std::round(std::fabs(outlineDistance.y))};
}

void Text::Draw(UIDrawContext& ctx) const {
  if (text.empty() || EffectiveColor().a <= 0) return;
  if (circleRadius != 0) DrawCircle(ctx);
  else DrawBlock(ctx);
}

void Text::DrawBlock(UIDrawContext& ctx) const {
  const GameObject* o = gameObject();
  Rect r = o->localRect();
  // 0 means no wrapping, so a rectangle narrower than one unit still has to ask for 1.
  int wrapWidth = wrap ? std::max(1, static_cast<int>(r.w)) : 0;
  int size = fontSize;
  auto& cache = TextCache::Get();
  TextImage img = cache.Render(ctx.renderer(), text, size, wrapWidth, 0, AlignCode(hAlign));
  // Shrinks by 2 at a time and stops at minSize: from 28 with minSize 25 it tries 26, then 25.
  // Text still too large at minSize is drawn anyway. Width is tested only without wrapping, and an
  // excess of up to 2 units is accepted.
  while (bestFit && size > minSize && img.texture &&
         (img.height > r.h + 2 || (!wrap && img.width > r.w + 2))) {
    size = std::max(minSize, size - 2);
    img = cache.Render(ctx.renderer(), text, size, wrapWidth, 0, AlignCode(hAlign));
  }
  if (!img.texture) return;
  float x = hAlign == HAlign::Left ? r.x : (hAlign == HAlign::Center ? r.x + (r.w - img.width) * 0.5f : r.x + r.w - img.width);
  float y = vAlign == VAlign::Bottom ? r.y : (vAlign == VAlign::Middle ? r.y + (r.h - img.height) * 0.5f : r.y + r.h - img.height);
  Affine m = o->WorldMatrix();
  Color c = EffectiveColor();
  if (outline) {
    Color oc = outlineColor;
    oc.a *= c.a;
    Vec2 d = OutlineShift();
    TextImage ring = cache.RenderOutlineRing(ctx.renderer(), text, size, wrapWidth, AlignCode(hAlign),
                                             static_cast<int>(d.x), static_cast<int>(d.y));
    // The ring reaches d beyond the glyphs, so its corner moves left and down by d to keep both
    // pictures aligned.
    Blit(ctx, ring, m, {x - d.x, y - d.y}, oc, oc, 0.5f);
  }
  // A gradient replaces the graphic's own colour, of which only the alpha is kept.
  Color top = gradient ? topColor * Color(1, 1, 1, c.a) : c;
  Color bottom = gradient ? bottomColor * Color(1, 1, 1, c.a) : c;
  Blit(ctx, img, m, {x, y}, top, bottom, gradient ? gradientCenter : 0.5f);
}

void Text::DrawCircle(UIDrawContext& ctx) const {
  const GameObject* o = gameObject();
  auto chars = SplitCharacters(text);
  int n = static_cast<int>(chars.size());
  float s = static_cast<float>(fontSize), r = static_cast<float>(circleRadius);
  Color c = EffectiveColor();
  for (int i = 0; i < n; ++i) {
    TextImage img = TextCache::Get().Render(ctx.renderer(), chars[i], fontSize, 0, 0, 1);
    if (!img.texture) continue;
    // Neighbours are circleSpaceCoff * fontSize apart along the arc. Three characters of size 20
    // on radius 100 stand at 90 degrees plus 0.2, 0 and -0.2 radians, left to right over the top.
    // A negative radius puts them along the bottom, still upright and in reading order.
    float a = circleSpaceCoff * s / r * ((n - 1) / 2.0f - i) + kPi / 2;
    Affine place = o->WorldMatrix() * Affine::Translate({r * std::cos(a), r * std::sin(a)}) *
                   Affine::Rotate(a * kRad2Deg - 90);
    Vec2 origin{-img.width * 0.5f, -img.height * 0.5f};
    if (outline) {
      Color oc = outlineColor;
      oc.a *= c.a;
      Vec2 d = OutlineShift();
      TextImage ring = TextCache::Get().RenderOutlineRing(ctx.renderer(), chars[i], fontSize, 0, 1,
                                                          static_cast<int>(d.x), static_cast<int>(d.y));
      Blit(ctx, ring, place, origin - d, oc, oc, 0.5f);
    }
    Blit(ctx, img, place, origin, gradient ? topColor : c, gradient ? bottomColor : c, gradientCenter);
  }
}

}  // namespace lp
