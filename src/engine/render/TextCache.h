#pragma once
// Rasterised text: white glyphs in a texture, tinted by vertex colour when drawn
// (which also gives vertical gradients). Textures are cached by their content and
// dropped when unused for a while.
#include <string>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/RecyclingMap.h"
#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace lp {

struct TextImage {
  TextureId texture = 0;
  int width = 0, height = 0;  // pixels (= design pixels)
};

class TextCache {
 public:
  static TextCache& Get();
  // The font file (TTF/TTC) used for all text.
  void SetFont(std::string path);
  const std::string& font() const { return fontPath_; }
  // Text as one or more lines (wrapped at wrapWidth when > 0; '\n' breaks).
  // outline > 0 renders the glyphs' outline ring of that many pixels instead.
  TextImage Render(Renderer& renderer, const std::string& text, int size, int wrapWidth, int outline,
                   int align /*0 left 1 centre 2 right*/);
  // The ring of an eight-direction outline of the same text: the glyphs shifted
  // by +-dx, +-dy (pixels) in the eight directions, merged as if drawn one over
  // another, white. It is the text's size plus dx on each side and dy above and
  // below; drawn once in the outline colour it stands for eight draws.
  TextImage RenderOutlineRing(Renderer& renderer, const std::string& text, int size, int wrapWidth, int align, int dx,
                              int dy);
  // Size the text would have, without a renderer (layout).
  bool Measure(const std::string& text, int size, int& w, int& h);
  // Called once a frame; frees textures unused for `frames` frames.
  void Collect(Renderer& renderer, int frames = 120);
  void Clear(Renderer* renderer);

 private:
  void* FontFor(int size, int outline);
  // The rendered glyphs as ABGR8888 pixels (caller frees), or null.
  SDL_Surface* RasteriseGlyphs(const std::string& text, int size, int wrapWidth, int outline, int align);
  const std::string& KeyFor(const char* kind, const std::string& text, int size, int wrapWidth, int outline, int align,
                            int dx = 0, int dy = 0);
  TextImage* Cached(const std::string& key);
  TextImage Keep(const std::string& key, TextImage image);
  struct Entry {
    TextImage image;
    long long lastUse = 0;
  };
  std::string fontPath_;
  std::unordered_map<long long, void*> fonts_;
  RecyclingMap<std::string, Entry> entries_;  // kept nodes: changing numbers cost no allocation
  std::string ringKey_;                       // RenderOutlineRing's key while the glyphs rasterise
  std::vector<float> ringThrough_;           // RenderOutlineRing's buffers, kept between calls
  std::vector<uint32_t> ringPixels_;
  long long frame_ = 0;
  std::string keyScratch_;
};

}  // namespace lp
