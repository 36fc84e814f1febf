/*
 * Builds a PNG in memory in one pass. EncodePngRgb filters each row into one buffer, ZlibCompress
 * wraps the deflated form of that buffer between a header and a checksum, and Chunk frames the
 * result for the file. Inside Deflate, hash chains find repeated bytes, and Match and Literal send
 * their codes through BitWriter, which holds incomplete bytes back until Flush.
 */
#include "meta/info/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace lp {
namespace {

// ---- checksums -------------------------------------------------------------

const std::array<uint32_t, 256>& CrcTable() {
  // Built once on first use. Each entry is the effect of shifting one byte value through eight
  // steps of the bit-reversed CRC polynomial, so Crc32 can take whole bytes.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Inverting on entry and exit lets a previous result be passed as `crc` to continue over more
// data.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = CrcTable()[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  // `a` starts at 1, so empty data gives 1. The single byte 97 makes both sums 98, giving
  // 0x00620062.
  uint32_t a = 1, b = 0;
  size_t i = 0;
  while (i < data.size()) {
    // 5552 bytes keep the sums below 2^32 before the modulo.
    size_t end = std::min(data.size(), i + 5552);
    for (; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return (b << 16) | a;
}

// ---- deflate with the fixed Huffman codes ----------------------------------

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // Writes `count` bits of `value`, least significant first.
  void Bits(uint32_t value, int count) {
    // At most 7 bits are left over from earlier calls, so even 32 new ones fit in the 64-bit
    // accumulator.
    acc_ |= static_cast<uint64_t>(value) << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  // Huffman codes go most significant bit first.
  void Code(uint32_t code, int length) {
    // Bits sends the lowest bit first, so the code is mirrored beforehand: 0000010 in 7 bits
    // becomes 0100000.
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Bits(reversed, length);
  }
  void Flush() {
    // The unused high bits of the last byte are zero.
    if (used_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
    acc_ = 0;
    used_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

// The fixed code gives each symbol range its own length and first code. Symbol 65 becomes 0x71 in
// 8 bits, and the end marker 256 becomes seven zero bits.
void Literal(BitWriter& w, int symbol) {
  if (symbol < 144) w.Code(0x30 + symbol, 8);
  else if (symbol < 256) w.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280) w.Code(symbol - 256, 7);
  else w.Code(0xC0 + symbol - 280, 8);
}

// Index i of the length tables belongs to symbol 257 + i, and index i of the distance tables to
// distance code i. Each base is the smallest value of its range; the extra bits select a value
// within it.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter& w, int length, int distance) {
  // Finds the largest base not above the length. Length 20 stops at index 12 (base 19), giving
  // symbol 269 and the value 1 in 2 extra bits. Lengths must be at least 3 and distances at least
  // 1, or the searches would run below index 0.
  int li = 28;
  while (kLengthBase[li] > length) --li;
  Literal(w, 257 + li);
  w.Bits(static_cast<uint32_t>(length - kLengthBase[li]), kLengthExtra[li]);
  int di = 29;
  while (kDistBase[di] > distance) --di;
  // Distance codes are plain 5-bit numbers: distance 100 uses code 13 (base 97), then the value 3
  // in 5 extra bits.
  w.Code(static_cast<uint32_t>(di), 5);
  w.Bits(static_cast<uint32_t>(distance - kDistBase[di]), kDistExtra[di]);
}

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxChain = 24;  // candidates tried per position: speed over the last few percent
constexpr int kHashBits = 15;

uint32_t Hash3(const uint8_t* p) {
  uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16);
  // The top 15 bits of the product are the index into `head`. Different triples can share it, so
  // Deflate still compares the bytes.
  return (v * 2654435761u) >> (32 - kHashBits);
}

void Deflate(const std::vector<uint8_t>& data, BitWriter& w) {
  w.Bits(1, 1);  // the only block, and the last
  w.Bits(1, 2);  // fixed Huffman codes
  const int n = static_cast<int>(data.size());
  const uint8_t* d = data.data();
  // `head` has the newest position for each hash, and `prev` links a position to the one before it
  // with the same hash. `prev` is a ring over the window, and -1 ends a chain.
  std::vector<int> head(1 << kHashBits, -1);
  std::vector<int> prev(kWindow, -1);
  auto insert = [&](int pos) {
    // The last two positions have no three bytes to hash, so reading there would pass the end.
    if (pos + kMinMatch > n) return;
    uint32_t h = Hash3(d + pos);
    prev[pos & (kWindow - 1)] = head[h];
    head[h] = pos;
  };
  int i = 0;
  while (i < n) {
    int bestLen = 0, bestDist = 0;
    if (i + kMinMatch <= n) {
      int limit = std::min(kMaxMatch, n - i);
      int cand = head[Hash3(d + i)];
      for (int chain = 0; cand >= 0 && i - cand <= kWindow && chain < kMaxChain; ++chain) {
        // A candidate can only beat the best match if it also agrees at offset bestLen, so this
        // one test skips most full comparisons. bestLen is below limit here, which keeps the index
        // inside the data.
        if (d[cand + bestLen] == d[i + bestLen]) {
          // The match may run past i into the bytes it describes. Ten equal bytes become one
          // literal and a match of length 9 at distance 1.
          int len = 0;
          while (len < limit && d[cand + len] == d[i + len]) ++len;
          if (len > bestLen) {
            bestLen = len;
            bestDist = i - cand;
            if (len == limit) break;
          }
        }
        int next = prev[cand & (kWindow - 1)];
        if (next >= cand) break;  // the slot was reused by a newer position
        cand = next;
      }
    }
    if (bestLen >= kMinMatch) {
      Match(w, bestLen, bestDist);
      // Positions inside the match are entered too, so later matches can start there.
      for (int k = 0; k < bestLen; ++k) insert(i + k);
      i += bestLen;
    } else {
      Literal(w, d[i]);
      insert(i);
      ++i;
    }
  }
  // Needed for empty input as well, which yields just the block header and this marker.
  Literal(w, 256);  // end of block
}

// ---- PNG -------------------------------------------------------------------

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
  // The length counts the body alone, while the CRC below also covers the four type bytes.
  Put32(out, static_cast<uint32_t>(body.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

uint8_t Paeth(int a, int b, int c) {
  // Picks the neighbour closest to a + b - c, with ties going to a, then b. For 10, 20 and 15 the
  // estimate is 15, so c wins.
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Filters one row with each of the five PNG filters and keeps the one whose
// bytes, read as signed, sum smallest (the usual heuristic).
void FilterRow(const uint8_t* row, const uint8_t* above, int stride, std::vector<uint8_t>& out,
               std::vector<uint8_t>& scratch) {
  scratch.resize(static_cast<size_t>(stride));
  long best = -1;
  int bestType = 0;
  std::vector<uint8_t> bestRow;
  for (int type = 0; type < 5; ++type) {
    long cost = 0;
    for (int x = 0; x < stride; ++x) {
      // `a` is the same colour channel one pixel to the left, three bytes back. Neighbours outside
      // the picture count as 0.
      int a = x >= 3 ? row[x - 3] : 0, b = above ? above[x] : 0, c = (above && x >= 3) ? above[x - 3] : 0;
      int predict = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : Paeth(a, b, c);
      // The difference wraps modulo 256: 5 minus 10 is stored as 251, which costs 5 below.
      uint8_t v = static_cast<uint8_t>(row[x] - predict);
      scratch[static_cast<size_t>(x)] = v;
      cost += v < 128 ? v : 256 - v;
    }
    // The strict comparison keeps the lower filter number on a tie.
    if (best < 0 || cost < best) {
      best = cost;
      bestType = type;
      bestRow = scratch;
    }
  }
  out.push_back(static_cast<uint8_t>(bestType));
  out.insert(out.end(), bestRow.begin(), bestRow.end());
}

}  // namespace

std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  BitWriter w(out);
  Deflate(data, w);
  // The last partial byte must be out before the checksum, which starts on a byte boundary.
  w.Flush();
  Put32(out, Adler32(data));
  return out;
}

std::vector<uint8_t> EncodePngRgb(int width, int height, const uint8_t* rgb) {
  if (width <= 0 || height <= 0 || !rgb) return {};
  const int stride = width * 3;
  std::vector<uint8_t> raw;
  // Every row gains one leading byte for its filter number, so a row 2 pixels wide takes 7 bytes.
  raw.reserve(static_cast<size_t>(stride + 1) * height);
  std::vector<uint8_t> scratch;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgb + static_cast<size_t>(y) * stride;
    // Filtering reads the original row above, not its filtered form; the first row has none.
    FilterRow(row, y > 0 ? row - stride : nullptr, stride, raw, scratch);
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, static_cast<uint32_t>(width));
  Put32(ihdr, static_cast<uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", ZlibCompress(raw));
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace lp
