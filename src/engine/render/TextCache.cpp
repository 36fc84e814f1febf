#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iterator>

#include "engine/core/Log.h"

namespace lp {

TextCache& TextCache::Get() {
  static TextCache cache;
  return cache;
}

void TextCache::SetFont(std::string path) {
  Clear(nullptr);
  fontPath_ = std::move(path);
}

void* TextCache::FontFor(int size, int outline) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::Error("text: SDL_ttf could not start: {}", TTF_GetError());
    return nullptr;
  }
  long long key = static_cast<long long>(size) * 1000 + outline;
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
  if (!font) {
    log::Error("text: cannot open font {}: {}", fontPath_, TTF_GetError());
  } else if (outline > 0) {
    TTF_SetFontOutline(font, outline);
  }
  fonts_[key] = font;
  return font;
}

bool TextCache::Measure(const std::string& text, int size, int& w, int& h) {
  auto* font = static_cast<TTF_Font*>(FontFor(size, 0));
  if (!font) return false;
  return TTF_SizeUTF8(font, text.empty() ? " " : text.c_str(), &w, &h) == 0;
}

TextImage TextCache::Render(Renderer& renderer, const std::string& text, int size, int wrapWidth, int outline,
                            int align) {
  // The key is built in a kept buffer so a cache hit does not allocate.
  std::string& key = keyScratch_;
  key.clear();
  fmt::format_to(std::back_inserter(key), "{}|{}|{}|{}|", size, wrapWidth, outline, align);
  key += text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUse = frame_;
    return it->second.image;
  }
  TextImage image;
  auto* font = static_cast<TTF_Font*>(FontFor(size, outline));
  if (font && !text.empty()) {
    TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                             : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT));
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrapWidth > 0 ? wrapWidth : 0);
    if (s) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
      if (rgba) {
        image.texture = renderer.CreateTexture(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
        image.width = rgba->w;
        image.height = rgba->h;
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(s);
    }
  }
  entries_[key] = {image, frame_};
  return image;
}

void TextCache::Collect(Renderer& renderer, int frames) {
  ++frame_;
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
  for (auto& [k, f] : fonts_)
    if (f && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(f));
  fonts_.clear();
}

}  // namespace lp
