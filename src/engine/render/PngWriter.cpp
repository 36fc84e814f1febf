#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace lp {
namespace {

// An SDL stream that writes into a growing byte vector.
struct VectorSink {
  std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

VectorSink& SinkOf(SDL_RWops* rw) { return *static_cast<VectorSink*>(rw->hidden.unknown.data1); }

Sint64 SinkSize(SDL_RWops* rw) { return static_cast<Sint64>(SinkOf(rw).bytes->size()); }

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  VectorSink& sink = SinkOf(rw);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.pos) : SinkSize(rw);
  Sint64 to = base + offset;
  if (to < 0) return SDL_SetError("seek before the start");
  sink.pos = static_cast<size_t>(to);
  return to;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  VectorSink& sink = SinkOf(rw);
  const size_t n = size * count;
  if (sink.pos + n > sink.bytes->size()) sink.bytes->resize(sink.pos + n);
  std::memcpy(sink.bytes->data() + sink.pos, data, n);
  sink.pos += n;
  return count;
}

int SinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::vector<uint8_t> EncodePngRgb(int width, int height, const uint8_t* rgb) {
  std::vector<uint8_t> png;
  if (width <= 0 || height <= 0 || !rgb) return png;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), width, height, 24, width * 3,
                                                            SDL_PIXELFORMAT_RGB24);
  SDL_RWops* out = SDL_AllocRW();
  if (!picture || !out) {
    log::Error("png: cannot prepare a {}x{} picture: {}", width, height, SDL_GetError());
    if (out) SDL_FreeRW(out);
    SDL_FreeSurface(picture);
    return png;
  }
  VectorSink sink{&png};
  out->hidden.unknown.data1 = &sink;
  out->size = SinkSize;
  out->seek = SinkSeek;
  out->read = SinkRead;
  out->write = SinkWrite;
  out->close = SinkClose;
  if (IMG_SavePNG_RW(picture, out, 1) != 0) {
    log::Error("png: cannot encode a {}x{} picture: {}", width, height, IMG_GetError());
    png.clear();
  }
  SDL_FreeSurface(picture);
  return png;
}

}  // namespace lp
