#pragma once
// The SDL2 renderer. Everything is drawn into a 1580x720 design-space target,
// which is then letterboxed into the window; screenshots read that target, so
// they are always 1580x720 whatever the window size.
//
// Headless mode uses SDL's offscreen video driver (with its OpenGL renderer when
// Mesa provides one, the software renderer otherwise) and draws a frame only
// when a screenshot is wanted.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RecyclingMap.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace lp {

using TextureId = int;  // 0 = none (untextured, white)

// A vertex in design pixels (origin top left, y down) with colour and texel coords 0..1.
struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

struct TextureInfo {
  int width = 0, height = 0;
};

// One draw as the renderer handed it to SDL, for replaying a frame without the
// engine around it (the floor a frame's drawing is measured against).
struct RecordedDraw {
  TextureId texture = 0;  // 0: plain colour
  BlendMode blend = BlendMode::Alpha;
  Rect clip{};            // w <= 0: none
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  static Renderer* Current();

  // Opens a window (or the offscreen target); false when SDL cannot start.
  // `software` asks for SDL's software renderer (headless only: no OpenGL
  // driver is loaded, which a one-off frame does not pay back).
  bool Init(bool headless, const std::string& title, bool software = false);
  void Shutdown();
  bool ready() const { return renderer_ != nullptr; }
  bool headless() const { return headless_; }
  const std::string& backendName() const { return backend_; }

  // Textures by file path (cached); 0 when the file cannot be loaded.
  TextureId LoadTexture(const std::string& path);
  TextureInfo Info(TextureId id) const;
  // A texture made from RGBA pixels (text, generated images); owned by the renderer.
  TextureId CreateTexture(int w, int h, const void* rgba, int pitch);
  void DestroyTexture(TextureId id);

  void BeginFrame(Color clear);
  void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount, BlendMode blend = BlendMode::Alpha);
  // Quad helper: corners in order lower-left, upper-left, upper-right, lower-right.
  void DrawQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], const Color colors[4],
                BlendMode blend = BlendMode::Alpha);
  // Clip rectangle in design pixels (origin top left); nested clips intersect.
  void PushClip(Rect designRect);
  void PopClip();
  // Shows the frame in the window (no-op headless).
  void EndFrame();
  // Writes the last drawn frame as a PNG.
  bool SaveScreenshot(const std::string& path);
  // Reads the frame's RGBA pixels (1580*720*4 bytes).
  bool ReadPixels(std::vector<unsigned char>& rgba);

  // While set, every draw is also appended to `into` (nullptr stops).
  void RecordDraws(std::vector<RecordedDraw>* into) { recording_ = into; }
  // Draws recorded draws again, straight to SDL, in a frame begun with BeginFrame.
  void ReplayDraws(const std::vector<RecordedDraw>& draws);

  // Window pixel -> design pixel (origin top left), through the letterbox.
  Vec2 WindowToDesign(Vec2 window) const;
  // World units -> design pixels (origin top left, y down).
  static Vec2 WorldToDesign(Vec2 world) {
    return {world.x * kPixelsPerWorldUnit + kDesignWidth * 0.5f,
            kDesignHeight * 0.5f - world.y * kPixelsPerWorldUnit};
  }
  static Vec2 DesignToWorld(Vec2 design) {
    return {(design.x - kDesignWidth * 0.5f) / kPixelsPerWorldUnit,
            (kDesignHeight * 0.5f - design.y) / kPixelsPerWorldUnit};
  }
  SDL_Window* window() const { return window_; }

 private:
  void ApplyClip();
  // Draws the prepared vertices in pieces small enough for SDL's software rasteriser.
  void DrawInSoftwarePieces(SDL_Texture* tex, const int* indices, int cornerCount);
  bool CopyUprightQuad(SDL_Texture* tex, const int* indices, int cornerCount);
  Rect Letterbox() const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  SDL_Texture* white_ = nullptr;  // 1x1 white: what plain colour is drawn with
  SDL_Texture* WhiteTexture();
  bool headless_ = false;
  bool videoStarted_ = false;  // SDL's video subsystem, started by Init
  bool software_ = false;  // SDL's software renderer (no OpenGL)
  std::string backend_;
  std::unordered_map<std::string, TextureId> byPath_;
  // Kept nodes: text textures come and go as numbers change, without allocating.
  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    TextureInfo info;
  };
  RecyclingMap<TextureId, TextureEntry> textures_;
  std::vector<Rect> clips_;
  std::vector<RecordedDraw>* recording_ = nullptr;
  std::vector<float> scratchXY_;
  std::vector<int> scratchColor_;
  TextureId nextId_ = 1;
};

}  // namespace lp
