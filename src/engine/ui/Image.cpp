/*
 * Draws a sprite, or a plain colour when there is none, as a simple quad, a nine-slice grid or a
 * partial fill. Draw takes the object's local rectangle, shrinks it if the aspect must be kept,
 * and passes it with the world matrix and tinted colour to one of three routines, which split it
 * in local space and transform only the finished points. PlainFillOver answers separately whether
 * the image covers a given area with one opaque colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIDraw.h"

namespace lp {
namespace {
// spriteName returns a reference, so the case without a sprite needs a string that outlives the
// call.
const std::string kEmpty;

void Quad(UIDrawContext& ctx, const Sprite* s, bool gray, const Affine& m, Rect local, Rect uv, Color c) {
  Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x, local.y + local.h}),
                     m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x + local.w, local.y})};
  Color cols[4] = {c, c, c, c};
  ctx.DrawSprite(s, gray, corners, cols, uv);
}
}  // namespace

void Image::SetSpriteByName(const std::string& name) {
  sprite_ = Sprites::Get().Find(name);
  if (!sprite_ && !name.empty()) log::Warn("image {}: no sprite named {}", gameObject() ? gameObject()->name() : "?", name);
}

const std::string& Image::spriteName() const { return sprite_ ? sprite_->name : kEmpty; }

void Image::SetNativeSize() {
  if (sprite_ && gameObject()) gameObject()->SetSize(sprite_->size);
}

std::optional<Color> Image::PlainFillOver(Rect design) const {
  Color c = EffectiveColor();
  if (sprite_ || type == Type::Filled || c.a < 1) return std::nullopt;
  Vec2 corners[4];
  gameObject()->WorldCorners(corners);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2& w : corners) {
    w = Renderer::WorldToDesign(w);
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  // Upright: every corner is a corner of the bounds (a turned quad leaves gaps in them).
  constexpr float kSlack = 0.01f;
  // With bounds from 0 to 100, a square turned by 45 degrees has corners at x = 50, on neither
  // side, and is rejected; a quarter turn still passes.
  for (const Vec2& w : corners)
    if ((std::abs(w.x - x0) > kSlack && std::abs(w.x - x1) > kSlack) ||
        (std::abs(w.y - y0) > kSlack && std::abs(w.y - y1) > kSlack))
      return std::nullopt;
  bool covers = x0 <= design.x + kSlack && y0 <= design.y + kSlack && x1 >= design.x + design.w - kSlack &&
                y1 >= design.y + design.h - kSlack;
  if (!covers) return std::nullopt;
  return c;
}

void Image::Draw(UIDrawContext& ctx) const {
  const GameObject* o = gameObject();
  Rect r = o->localRect();
  Affine m = o->WorldMatrix();
  Color c = EffectiveColor();
  if (c.a <= 0.0f) return;
  if (preserveAspect && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
    float aspect = sprite_->size.x / sprite_->size.y;
    // A 200 by 100 rectangle with a square sprite becomes 100 by 100. The pivot shares out the
    // freed 100: pivot 0.5 moves x by 50, pivot 0 keeps the left edge.
    if (r.w / r.h > aspect) {
      float w = r.h * aspect;
      r.x += (r.w - w) * o->pivot().x;
      r.w = w;
    } else {
      float h = r.w / aspect;
      r.y += (r.h - h) * o->pivot().y;
      r.h = h;
    }
  }
  if (type == Type::Filled) DrawFilled(ctx, r, m, c);
  else if (type == Type::Sliced && sprite_ && sprite_->HasBorder()) DrawSliced(ctx, r, m, c);
  else DrawSimple(ctx, r, m, c);
}

void Image::DrawSimple(UIDrawContext& ctx, Rect r, const Affine& m, Color c) const {
  Quad(ctx, sprite_, gray, m, r, {0, 0, 1, 1}, c);
}

void Image::DrawSliced(UIDrawContext& ctx, Rect r, const Affine& m, Color c) const {
  const Sprite& s = *sprite_;
  // Borders in design pixels, shrunk when the rectangle is smaller than both borders.
  float l = s.border[0], b = s.border[1], rt = s.border[2], t = s.border[3];
  // Borders of 20 and 20 in a width of 30 give sx = 0.75: each shrinks to 15, and the empty middle
  // column is skipped below. The texture cuts stay unscaled, so the border art is squeezed, not
  // cropped.
  float sx = (l + rt) > r.w ? r.w / (l + rt) : 1, sy = (b + t) > r.h ? r.h / (b + t) : 1;
  float xs[4] = {r.x, r.x + l * sx, r.x + r.w - rt * sx, r.x + r.w};
  float ys[4] = {r.y, r.y + b * sy, r.y + r.h - t * sy, r.y + r.h};
  float us[4] = {0, l / s.size.x, 1 - rt / s.size.x, 1};
  float vs[4] = {0, b / s.size.y, 1 - t / s.size.y, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (local.w <= 0 || local.h <= 0) continue;
      Quad(ctx, sprite_, gray, m, local, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
    }
}

void Image::DrawFilled(UIDrawContext& ctx, Rect r, const Affine& m, Color c) const {
  float f = Clamp01(fillAmount);
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal) {
    float w = r.w * f;
    float x = fillOrigin == 1 ? r.x + r.w - w : r.x;
    // The texture is cropped along with the rectangle, not squeezed into it: at f = 0.25 from the
    // right, u runs from 0.75 to 1.
    float u = fillOrigin == 1 ? 1 - f : 0;
    Quad(ctx, sprite_, gray, m, {x, r.y, w, r.h}, {u, 0, f, 1}, c);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    float h = r.h * f;
    float y = fillOrigin == 1 ? r.y + r.h - h : r.y;
    float v = fillOrigin == 1 ? 1 - f : 0;
    Quad(ctx, sprite_, gray, m, {r.x, y, r.w, h}, {0, v, 1, f}, c);
    return;
  }
  // Radial 360: a fan from the centre, starting at the origin side, sweeping f of a turn.
  constexpr int kSegments = 48;
  float startDeg[4] = {-90, 0, 90, 180};  // bottom, right, top, left (counter-clockwise from +x)
  float start = startDeg[std::clamp(fillOrigin, 0, 3)];
  float dir = fillClockwise ? -1.0f : 1.0f;
  // Rounds up, so a small fill still gets a slice: f = 0.26 gives 12.48, hence 13 segments. A full
  // turn gives 48, whose n + 2 points just fit the arrays.
  int n = std::max(1, static_cast<int>(kSegments * f + 0.999f));
  Vec2 world[kSegments + 2], uv[kSegments + 2];
  Color cols[kSegments + 2];
  int idx[kSegments * 3];
  Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  auto pointAt = [&](float deg, Vec2& local, Vec2& tex) {
    // Project the direction onto the rectangle's edge so the fill covers the corners.
    float rad = deg * kDeg2Rad, dx = std::cos(rad), dy = std::sin(rad);
    // Scales the larger component to 1, so 45 degrees lands on the corner (1, 1) and 0 degrees on
    // the middle of the right edge, (1, 0.5).
    float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    tex = {0.5f + dx * k * 0.5f, 0.5f + dy * k * 0.5f};
    local = {r.x + tex.x * r.w, r.y + tex.y * r.h};
  };
  world[0] = m.Apply(centre);
  uv[0] = {0.5f, 0.5f};
  for (int i = 0; i <= n; ++i) {
    Vec2 local, tex;
    pointAt(start + dir * 360.0f * f * i / n, local, tex);
    world[i + 1] = m.Apply(local);
    uv[i + 1] = tex;
  }
  for (int i = 0; i < n + 2; ++i) cols[i] = c;
  // Each triangle joins the centre, point 0, to two neighbouring edge points, so n triangles need
  // n + 1 edge points.
  for (int i = 0; i < n; ++i) { idx[i * 3] = 0; idx[i * 3 + 1] = i + 1; idx[i * 3 + 2] = i + 2; }
  ctx.DrawTriangles(sprite_, gray, world, uv, cols, n + 2, idx, n * 3);
}

}  // namespace lp
