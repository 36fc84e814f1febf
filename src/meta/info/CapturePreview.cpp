/*
 * Keeps the capture in main memory and uploads it lazily from Draw, which is const, hence the
 * mutable texture fields. A new capture or the object's destruction releases the texture, and a
 * change of renderer causes a fresh upload.
 */
#include "meta/info/CapturePreview.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIDraw.h"

namespace lp {

void CapturePreview::SetCapture(std::shared_ptr<const CaptureSprite> capture) {
  // Compares pointers, so setting the same capture again keeps the uploaded texture.
  if (capture == capture_) return;
  ReleaseTexture();
  capture_ = std::move(capture);
}

void CapturePreview::ReleaseTexture() const {
  // The renderer may have gone first at shutdown; then its textures went with it.
  if (texture_ && textureOwner_ && Renderer::Current() == textureOwner_) textureOwner_->DestroyTexture(texture_);
  texture_ = 0;
  textureOwner_ = nullptr;
}

void CapturePreview::Draw(UIDrawContext& ctx) const {
  if (!capture_ || !capture_->texture || !capture_->texture->Valid()) return;
  Color c = EffectiveColor();
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  Renderer& r = ctx.renderer();
  // A texture id only means something to the renderer that made it, so another renderer needs its
  // own upload.
  if (!texture_ || textureOwner_ != &r) {
    const CaptureTexture& t = *capture_->texture;
    std::vector<uint8_t> rgba(static_cast<size_t>(t.width) * t.height * 4);
    for (size_t i = 0, n = static_cast<size_t>(t.width) * t.height; i < n; ++i) {
      rgba[i * 4] = t.rgb[i * 3];
      rgba[i * 4 + 1] = t.rgb[i * 3 + 1];
      rgba[i * 4 + 2] = t.rgb[i * 3 + 2];
      rgba[i * 4 + 3] = 255;
    }
    texture_ = r.CreateTexture(t.width, t.height, rgba.data(), t.width * 4);
    textureOwner_ = &r;
    // The id stays 0 after a failed upload, so the next Draw tries again.
    if (!texture_) return;
  }
  const CaptureTexture& t = *capture_->texture;
  const Rect& px = capture_->rect;
  // Texel coordinates run from the top left; the rectangle's y from the bottom.
  float u0 = px.x / t.width, u1 = (px.x + px.w) / t.width;
  // With height 1000 and a rectangle at y 200, 300 high, v runs from 0.5 to 0.8.
  float v0 = 1 - (px.y + px.h) / t.height, v1 = 1 - px.y / t.height;
  Vec2 world[4];
  gameObject()->WorldCorners(world);  // lower-left, upper-left, upper-right, lower-right
  Vec2 corners[4], uvs[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
  Color colors[4] = {c, c, c, c};
  for (int i = 0; i < 4; ++i) corners[i] = Renderer::WorldToDesign(world[i]);
  r.DrawQuad(texture_, corners, uvs, colors);
}

}  // namespace lp
