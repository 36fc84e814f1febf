/*
 * Turns UTF-8 text into textures through SDL_ttf and keeps them, so that a string drawn again with
 * the same settings costs one lookup. Render and RenderOutlineRing take the same path: build a
 * key, return the stored image on a hit, otherwise rasterise white glyphs, upload them through the
 * Renderer and store the result. Fonts are opened on first need and kept per size and outline.
 * Collect advances the frame counter that dates each use and drops images left unused; Clear
 * empties both stores.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace lp {

// Never destroyed, like the engine's other registries: an engine of static
// lifetime still clears it while the program exits.
TextCache& TextCache::Get() {
  static auto* cache = new TextCache;
  return *cache;
}

// Neither fonts nor images carry the path in their keys, so both stores must be emptied before the
// path changes, or the old typeface would still be found.
void TextCache::SetFont(std::string path) {
  Clear(nullptr);
  fontPath_ = std::move(path);
}

void* TextCache::FontFor(int size, int outline) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::Error("text: SDL_ttf could not start: {}", TTF_GetError());
    return nullptr;
  }
  // Size 24 with outline 2 gives 24002; keys stay distinct while the outline is within 0..999. The
  // outline is a setting of the font object, so each one needs its own.
  long long key = static_cast<long long>(size) * 1000 + outline;
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
  if (!font) {
    log::Error("text: cannot open font {}: {}", fontPath_, TTF_GetError());
  } else if (outline > 0) {
    TTF_SetFontOutline(font, outline);
  }
  // A null font is stored too, so a file that fails to open is logged once per size and outline
  // until Clear.
  fonts_[key] = font;
  return font;
}

bool TextCache::Measure(const std::string& text, int size, int& w, int& h) {
  auto* font = static_cast<TTF_Font*>(FontFor(size, 0));
  if (!font) return false;
  // Empty text is measured as a space, which still yields a line's height.
  return TTF_SizeUTF8(font, text.empty() ? " " : text.c_str(), &w, &h) == 0;
}

const std::string& TextCache::KeyFor(const char* kind, const std::string& text, int size, int wrapWidth, int outline,
                                     int align, int dx, int dy) {
  // The key is built in a kept buffer so a cache hit does not allocate.
  std::string& key = keyScratch_;
  key.clear();
  // For example "ring|24|0|0|1|2|3|Hi". The text comes last, so bars inside it cannot be mistaken
  // for field separators.
  fmt::format_to(std::back_inserter(key), "{}{}|{}|{}|{}|{}|{}|", kind, size, wrapWidth, outline, align, dx, dy);
  key += text;
  return key;
}

TextImage* TextCache::Cached(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUse = frame_;
  return &it->second.image;
}

TextImage TextCache::Keep(const std::string& key, TextImage image) {
  entries_.Put(key, Entry{image, frame_});
  return image;
}

SDL_Surface* TextCache::RasteriseGlyphs(const std::string& text, int size, int wrapWidth, int outline, int align) {
  auto* font = static_cast<TTF_Font*>(FontFor(size, outline));
  if (!font || text.empty()) return nullptr;
  // The font is shared by texts of differing alignment, so this is set before every rendering.
  TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                           : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT));
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrapWidth > 0 ? wrapWidth : 0);
  if (!s) return nullptr;
  // CreateTexture uploads the bytes as ABGR8888 without converting them, and the ring reads alpha
  // from byte 3.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  return rgba;
}

TextImage TextCache::Render(Renderer& renderer, const std::string& text, int size, int wrapWidth, int outline,
                            int align) {
  const std::string& key = KeyFor("", text, size, wrapWidth, outline, align);
  if (TextImage* hit = Cached(key)) return *hit;
  TextImage image;
  if (SDL_Surface* rgba = RasteriseGlyphs(text, size, wrapWidth, outline, align)) {
    image.texture = renderer.CreateTexture(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
    image.width = rgba->w;
    image.height = rgba->h;
    SDL_FreeSurface(rgba);
  }
  // Empty text and failures are stored as well, so they are not rasterised again every frame.
  return Keep(key, image);
}

TextImage TextCache::RenderOutlineRing(Renderer& renderer, const std::string& text, int size, int wrapWidth, int align,
                                       int dx, int dy) {
  // Negative offsets would make the ring smaller than the glyphs and put writes outside the
  // buffer.
  dx = std::max(0, dx);
  dy = std::max(0, dy);
  const std::string& key = KeyFor("ring|", text, size, wrapWidth, 0, align, dx, dy);
  if (TextImage* hit = Cached(key)) return *hit;
  ringKey_ = key;  // rasterising below reuses the key buffer
  TextImage image;
  if (SDL_Surface* glyphs = RasteriseGlyphs(text, size, wrapWidth, 0, align)) {
    const int w = glyphs->w, h = glyphs->h, ringW = w + 2 * dx, ringH = h + 2 * dy;
    // What shows through all eight copies, 1 - product of (1 - alpha): the
    // same cover as eight blends of the copies one over another.
    std::vector<float>& through = ringThrough_;
    through.assign(static_cast<size_t>(ringW) * ringH, 1.0f);
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) {
        if (!i && !j) continue;
        // A copy moved right by i*dx and up by j*dy; rows run downwards.
        const int left = (i + 1) * dx, top = (1 - j) * dy;
        for (int y = 0; y < h; ++y) {
          const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + static_cast<size_t>(y) * glyphs->pitch;
          // With w 10 and dx 2, left is 0, 2 or 4 and ringW is 14, so the rightmost copy just
          // fits.
          float* out = &through[static_cast<size_t>(top + y) * ringW + left];
          // Two copies of alpha 128 leave about 0.248 showing through, which becomes alpha 192
          // below.
          for (int x = 0; x < w; ++x) out[x] *= 1.0f - row[x * 4 + 3] / 255.0f;
        }
      }
    SDL_FreeSurface(glyphs);
    std::vector<uint32_t>& pixels = ringPixels_;
    pixels.resize(through.size());
    for (size_t p = 0; p < through.size(); ++p) {
      const uint32_t alpha = static_cast<uint32_t>((1.0f - through[p]) * 255.0f + 0.5f);
      pixels[p] = alpha << 24 | 0x00ffffffu;  // ABGR8888: alpha in the top byte
    }
    image.texture = renderer.CreateTexture(ringW, ringH, pixels.data(), ringW * 4);
    image.width = ringW;
    image.height = ringH;
  }
  return Keep(ringKey_, image);
}

void TextCache::Collect(Renderer& renderer, int frames) {
  ++frame_;
  // Sweeps run on every 60th call: with frames 100, an image last used at 10 survives the sweep at
  // 60 and goes at 120.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUse > frames) {
      renderer.DestroyTexture(it->second.image.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::Clear(Renderer* renderer) {
  if (renderer)
    for (auto& [k, e] : entries_) renderer->DestroyTexture(e.image.texture);
  entries_.clear();
  // Fonts may be closed only while SDL_ttf is running, which may no longer hold at program exit.
  for (auto& [k, f] : fonts_)
    if (f && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(f));
  fonts_.clear();
}

}  // namespace lp
