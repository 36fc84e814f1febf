#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace lp {
namespace {
Renderer* g_current = nullptr;
constexpr float kMaxCoordinate = 8192;  // design pixels from the target's corner
std::vector<SDL_Vertex> g_vertices;
std::vector<SDL_Vertex> g_pieces;

// SDL's software rasteriser (SDL 2.26) multiplies a triangle's doubled
// fixed-point area by the texel coordinates of one corner in 32-bit integers.
// A triangle that is large on screen and reaches far into a large texture (a
// full-screen background cut from an atlas page) overflows there and reads
// outside the texture: garbage at best, a crash at worst. Cut into quarters
// often enough, every piece stays far below the limit and maps the same texels.
constexpr double kSoftwareAreaTexelLimit = double(1 << 27);  // 2^31 / 8 (area scale), with room to spare
constexpr int kMaxSplitLevel = 7;

double TriangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5;
}

double FarthestTexel(const SDL_Vertex& v, int texW, int texH) {
  return std::max(std::fabs(v.tex_coord.x) * texW, std::fabs(v.tex_coord.y) * texH) + 1;
}

// Quarterings each triangle needs (the most any needs: shared edges must be cut
// alike on both sides, or the pieces would not meet); -1 when even the finest is too coarse.
// Corner `t` of the triangle list: by index, or in order when there are no indices.
int Corner(const int* indices, int t) { return indices ? indices[t] : t; }

int SoftwareSplitLevel(const SDL_Vertex* v, const int* indices, int cornerCount, int texW, int texH) {
  int level = 0;
  for (int t = 0; t + 2 < cornerCount; t += 3) {
    const SDL_Vertex &a = v[Corner(indices, t)], &b = v[Corner(indices, t + 1)], &c = v[Corner(indices, t + 2)];
    double texel = std::max({FarthestTexel(a, texW, texH), FarthestTexel(b, texW, texH), FarthestTexel(c, texW, texH)});
    double load = TriangleArea(a, b, c) * texel;
    int need = 0;
    while (load > kSoftwareAreaTexelLimit && need <= kMaxSplitLevel) {
      load /= 4;
      ++need;
    }
    level = std::max(level, need);
  }
  return level > kMaxSplitLevel ? -1 : level;
}

Uint8 MeanByte(Uint8 a, Uint8 b) { return static_cast<Uint8>((a + b + 1) / 2); }

// The same expression whichever side of an edge asks, so both sides cut it at the same point.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
  m.color = {MeanByte(a.color.r, b.color.r), MeanByte(a.color.g, b.color.g), MeanByte(a.color.b, b.color.b),
             MeanByte(a.color.a, b.color.a)};
  return m;
}

void Quarter(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int level, std::vector<SDL_Vertex>& out) {
  if (level == 0) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    return;
  }
  SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
  Quarter(a, ab, ca, level - 1, out);
  Quarter(ab, b, bc, level - 1, out);
  Quarter(ca, bc, c, level - 1, out);
  Quarter(ab, bc, ca, level - 1, out);
}

Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Renderer::Renderer() { g_current = this; }
Renderer::~Renderer() {
  Shutdown();
  if (g_current == this) g_current = nullptr;
}
Renderer* Renderer::Current() { return g_current; }

bool Renderer::Init(bool headless, const std::string& title, bool software) {
  headless_ = headless;
  software = software && headless;
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Without this the offscreen window's surface would still be an OpenGL texture.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("video: SDL could not start: {}", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) log::Warn("video: PNG support missing: {}", IMG_GetError());
  Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), flags);
  if (!window_) {
    log::Error("video: no window: {}", SDL_GetError());
    return false;
  }
  // Offscreen: try the OpenGL renderer first (much faster), then software.
  // Naming a driver turns SDL's command batching off (for programs that mix in
  // their own GL calls); we make none, so keep batching: it draws the same
  // pixels with far fewer driver calls.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const char* preferred[] = {headless ? "opengl" : nullptr, nullptr};
  for (const char* driver : preferred) {
    if (software) break;
    if (driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer_) break;
  }
  if (!renderer_) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) {
    log::Error("video: no renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) backend_ = info.name;
  software_ = backend_ == "software";
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  if (!target_) {
    log::Error("video: no render target: {}", SDL_GetError());
    return false;
  }
  log::Debug("video: renderer {}", backend_);
  return true;
}

void Renderer::Shutdown() {
  for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
  textures_.clear();
  byPath_.clear();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

TextureId Renderer::LoadTexture(const std::string& path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  TextureId id = 0;
  if (renderer_) {
    SDL_Texture* tex = IMG_LoadTexture(renderer_, path.c_str());
    if (tex) {
      id = nextId_++;
      int w = 0, h = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
      textures_.Put(id, TextureEntry{tex, {w, h}});
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else {
      log::Warn("video: cannot load texture {}: {}", path, IMG_GetError());
    }
  }
  byPath_[path] = id;
  return id;
}

TextureInfo Renderer::Info(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? TextureInfo{} : it->second.info;
}

TextureId Renderer::CreateTexture(int w, int h, const void* rgba, int pitch) {
  if (!renderer_ || w <= 0 || h <= 0) return 0;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return 0;
  SDL_UpdateTexture(tex, nullptr, rgba, pitch);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  TextureId id = nextId_++;
  textures_.Put(id, TextureEntry{tex, {w, h}});
  return id;
}

void Renderer::DestroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

void Renderer::BeginFrame(Color clear) {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, target_);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderSetClipRect(renderer_, nullptr);
  clips_.clear();
  SDL_RenderClear(renderer_);
}

void Renderer::DrawGeometry(TextureId texture, const Vertex* v, int count, const int* indices, int indexCount,
                            BlendMode blend) {
  if (!renderer_ || count <= 0) return;
  if (recording_) {
    recording_->push_back({texture, blend, clips_.empty() ? Rect{} : clips_.back(), {v, v + count},
                           indices ? std::vector<int>(indices, indices + indexCount) : std::vector<int>{}});
  }
  SDL_Texture* tex = nullptr;
  if (texture) {
    auto it = textures_.find(texture);
    if (it != textures_.end()) tex = it->second.texture;
  }
  // Plain colour goes through a white texel too: SDL's software renderer
  // mishandles untextured quads (it reads texture coordinates that are not there).
  bool plain = !tex;
  if (plain) tex = WhiteTexture();
  // Vertices far off the target (or not numbers) come from degenerate transforms;
  // the software rasteriser overflows on them, and nothing of them would show.
  for (int i = 0; i < count; ++i) {
    const Vec2& p = v[i].pos;
    if (!(std::fabs(p.x) < kMaxCoordinate && std::fabs(p.y) < kMaxCoordinate)) return;
  }
  // Nothing to see in a draw of no area (a page turned edge-on); the software
  // rasteriser also trips over such flat triangles.
  float area = 0;
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const Vec2 &a = v[indices[t]].pos, &b = v[indices[t + 1]].pos, &c = v[indices[t + 2]].pos;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  if (indices && area < 0.5f) return;
  g_vertices.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    g_vertices[i].position = {v[i].pos.x, v[i].pos.y};
    g_vertices[i].color = {ToByte(v[i].color.r), ToByte(v[i].color.g), ToByte(v[i].color.b), ToByte(v[i].color.a)};
    g_vertices[i].tex_coord = plain ? SDL_FPoint{0.5f, 0.5f} : SDL_FPoint{v[i].uv.x, v[i].uv.y};
  }
  if (tex) SDL_SetTextureBlendMode(tex, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer_, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  if (software_) {
    DrawInSoftwarePieces(tex, indices, indices ? indexCount : count);
    return;
  }
  SDL_RenderGeometry(renderer_, tex, g_vertices.data(), count, indices, indexCount);
}

// An upright rectangle of one colour, as two triangles 0-1-2 and 0-2-3 with the
// corners in drawing order (lower-left, upper-left, upper-right, lower-right):
// the software renderer copies those with its fast blitters instead of
// interpolating every pixel of two triangles.
bool Renderer::CopyUprightQuad(SDL_Texture* tex, const int* indices, int cornerCount) {
  if (cornerCount != 6 || !indices || g_vertices.size() != 4) return false;
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (!std::equal(indices, indices + 6, kQuad)) return false;
  const SDL_Vertex* v = g_vertices.data();
  for (int i = 1; i < 4; ++i)
    if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
  // Left edge 0-1, top edge 1-2, right edge 2-3, both in position and in texels.
  if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x || v[1].position.y != v[2].position.y ||
      v[0].position.y != v[3].position.y)
    return false;
  if (v[0].tex_coord.x != v[1].tex_coord.x || v[2].tex_coord.x != v[3].tex_coord.x ||
      v[1].tex_coord.y != v[2].tex_coord.y || v[0].tex_coord.y != v[3].tex_coord.y)
    return false;
  const float x0 = v[1].position.x, y0 = v[1].position.y, x1 = v[3].position.x, y1 = v[3].position.y;
  float u0 = v[1].tex_coord.x, t0 = v[1].tex_coord.y, u1 = v[3].tex_coord.x, t1 = v[3].tex_coord.y;
  if (x1 <= x0 || y1 <= y0) return false;  // mirrored: the triangles handle it
  int flip = SDL_FLIP_NONE;
  if (u1 < u0) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
  if (t1 < t0) std::swap(t0, t1), flip |= SDL_FLIP_VERTICAL;
  int texW = 1, texH = 1;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  SDL_Rect src{static_cast<int>(std::lround(u0 * texW)), static_cast<int>(std::lround(t0 * texH)),
               static_cast<int>(std::lround((u1 - u0) * texW)), static_cast<int>(std::lround((t1 - t0) * texH))};
  if (src.w <= 0 || src.h <= 0) return false;
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  SDL_SetTextureColorMod(tex, v[0].color.r, v[0].color.g, v[0].color.b);
  SDL_SetTextureAlphaMod(tex, v[0].color.a);
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  return true;
}

void Renderer::DrawInSoftwarePieces(SDL_Texture* tex, const int* indices, int cornerCount) {
  if (CopyUprightQuad(tex, indices, cornerCount)) return;
  int texW = 1, texH = 1;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  int level = SoftwareSplitLevel(g_vertices.data(), indices, cornerCount, texW, texH);
  if (level < 0) return;  // absurdly large: nothing of it would fit the target anyway
  if (level == 0) {
    SDL_RenderGeometry(renderer_, tex, g_vertices.data(), static_cast<int>(g_vertices.size()), indices,
                       indices ? cornerCount : 0);
    return;
  }
  g_pieces.clear();
  for (int t = 0; t + 2 < cornerCount; t += 3)
    Quarter(g_vertices[Corner(indices, t)], g_vertices[Corner(indices, t + 1)], g_vertices[Corner(indices, t + 2)],
            level, g_pieces);
  SDL_RenderGeometry(renderer_, tex, g_pieces.data(), static_cast<int>(g_pieces.size()), nullptr, 0);
}

SDL_Texture* Renderer::WhiteTexture() {
  if (!white_) {
    const Uint32 pixel = 0xffffffffu;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
      SDL_UpdateTexture(white_, nullptr, &pixel, 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return white_;
}

void Renderer::DrawQuad(TextureId texture, const Vec2 c[4], const Vec2 uv[4], const Color col[4], BlendMode blend) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {c[i], col[i], uv[i]};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(texture, v, 4, idx, 6, blend);
}

void Renderer::ReplayDraws(const std::vector<RecordedDraw>& draws) {
  std::vector<RecordedDraw>* recording = recording_;
  recording_ = nullptr;
  for (const RecordedDraw& d : draws) {
    clips_.clear();
    if (d.clip.w > 0) clips_.push_back(d.clip);
    ApplyClip();
    DrawGeometry(d.texture, d.vertices.data(), static_cast<int>(d.vertices.size()),
                 d.indices.empty() ? nullptr : d.indices.data(), static_cast<int>(d.indices.size()), d.blend);
  }
  clips_.clear();
  ApplyClip();
  recording_ = recording;
}

void Renderer::PushClip(Rect r) {
  if (!clips_.empty()) {
    const Rect& o = clips_.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(r);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  if (!renderer_) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  SDL_Rect sr{static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.w + 0.5f)),
              std::max(1, static_cast<int>(r.h + 0.5f))};
  SDL_RenderSetClipRect(renderer_, &sr);
}

Rect Renderer::Letterbox() const {
  int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  float scale = std::min(w / kDesignWidth, h / kDesignHeight);
  float bw = kDesignWidth * scale, bh = kDesignHeight * scale;
  return {(w - bw) * 0.5f, (h - bh) * 0.5f, bw, bh};
}

void Renderer::EndFrame() {
  if (!renderer_) return;
  if (headless_) {
    // Nothing is presented: hand the frame's batched commands to the driver now
    // so that they do not pile up over frames nobody reads back.
    SDL_RenderFlush(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 24, 16, 12, 255);
  SDL_RenderClear(renderer_);
  Rect lb = Letterbox();
  SDL_FRect dst{lb.x, lb.y, lb.w, lb.h};
  SDL_RenderCopyF(renderer_, target_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

Vec2 Renderer::WindowToDesign(Vec2 window) const {
  // Mouse coordinates are in window points; the output may be in pixels (high DPI).
  int ww = 0, wh = 0, ow = 0, oh = 0;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (ww > 0 && ow > 0) window = {window.x * ow / ww, window.y * oh / wh};
  Rect lb = Letterbox();
  if (lb.w <= 0 || lb.h <= 0) return window;
  return {(window.x - lb.x) * kDesignWidth / lb.w, (window.y - lb.y) * kDesignHeight / lb.h};
}

bool Renderer::ReadPixels(std::vector<unsigned char>& rgba) {
  if (!renderer_) return false;
  int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
  rgba.resize(static_cast<size_t>(w) * h * 4);
  SDL_SetRenderTarget(renderer_, target_);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) == 0;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  std::vector<unsigned char> rgba;
  if (!ReadPixels(rgba)) {
    log::Error("screenshot: cannot read the frame: {}", SDL_GetError());
    return false;
  }
  int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  // The frame is opaque; drop any alpha left by translucent draws.
  auto* px = static_cast<unsigned char*>(s->pixels);
  for (int i = 0; i < w * h; ++i) px[i * 4 + 3] = 255;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log::Error("screenshot: cannot write {}: {}", path, IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace lp
