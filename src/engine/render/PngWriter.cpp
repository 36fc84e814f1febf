#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/Log.h"

namespace lp {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
  PutBigEndian(out, static_cast<uint32_t>(size));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Every row with the "Sub" filter (each byte minus the one a pixel to its left):
// flat areas and gradients, which a game frame is made of, become runs of small
// numbers that the fastest deflate level packs well, at a fraction of the cost
// of choosing a filter per row.
std::vector<uint8_t> FilteredRows(int width, int height, const uint8_t* rgb) {
  const size_t stride = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> rows((stride + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = rgb + stride * y;
    uint8_t* out = &rows[(stride + 1) * y];
    out[0] = 1;  // Sub
    std::memcpy(out + 1, in, 3);
    for (size_t i = 3; i < stride; ++i) out[1 + i] = static_cast<uint8_t>(in[i] - in[i - 3]);
  }
  return rows;
}

}  // namespace

std::vector<uint8_t> EncodePngRgb(int width, int height, const uint8_t* rgb) {
  std::vector<uint8_t> png;
  if (width <= 0 || height <= 0 || !rgb) return png;
  std::vector<uint8_t> rows = FilteredRows(width, height, rgb);
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  int status = compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED);
  if (status != Z_OK) {
    log::Error("png: cannot compress a {}x{} picture (zlib {})", width, height, status);
    return png;
  }
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  png.insert(png.end(), kSignature, kSignature + 8);
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  const uint8_t rest[5] = {8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, standard filters, no interlace
  header.insert(header.end(), rest, rest + 5);
  PutChunk(png, "IHDR", header.data(), header.size());
  PutChunk(png, "IDAT", packed.data(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace lp
