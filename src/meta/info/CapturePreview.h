#pragma once
// Draws a screen capture over its object's rectangle (the share popup's
// preview). The capture becomes a renderer texture the first time it is drawn.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "meta/info/CaptureImage.h"

namespace lp {

class CapturePreview : public Graphic {
 public:
  CapturePreview() { raycastTarget = false; }
  void SetCapture(std::shared_ptr<const CaptureSprite> capture);
  const std::shared_ptr<const CaptureSprite>& capture() const { return capture_; }
  void Draw(UIDrawContext& ctx) const override;
  void OnDestroy() override { ReleaseTexture(); }

 private:
  void ReleaseTexture() const;
  std::shared_ptr<const CaptureSprite> capture_;
  mutable TextureId texture_ = 0;
  mutable Renderer* textureOwner_ = nullptr;
};

}  // namespace lp
