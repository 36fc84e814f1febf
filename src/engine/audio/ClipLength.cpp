/*
 * Computes a playing time as a count of samples or bytes over a rate. The WAV path walks the
 * chunks from the front, collecting format, data size and sample count, and picks a formula
 * afterwards, so their order does not matter. The Ogg path takes the rate from the first page and
 * the final sample position from a page near the end. Both clear the stream's state before
 * seeking, so one stream can be tried with each in turn.
 */
#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace lp {
namespace {

using Bytes = std::vector<unsigned char>;

// Assembled byte by byte, so the host's byte order does not matter: the bytes 44 AC give 0xAC44,
// which is 44100.
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const unsigned char* p) {
  // Widened before shifting, because a top byte of 128 or more shifted by 24 would overflow int.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint64_t Le64(const unsigned char* p) { return Le32(p) | static_cast<uint64_t>(Le32(p + 4)) << 32; }
// The caller must have at least as many bytes at p as the tag has characters.
bool Tag(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, std::strlen(tag)) == 0; }

uint64_t StreamSize(std::istream& in) {
  // A short read leaves the fail bit set, and seekg would then do nothing.
  in.clear();
  in.seekg(0, std::ios::end);
  auto end = in.tellg();
  return end < 0 ? 0 : static_cast<uint64_t>(end);
}

// Reads exactly `count` bytes at `offset`; false when the stream is shorter.
bool ReadAt(std::istream& in, uint64_t offset, size_t count, Bytes& out) {
  out.resize(count);
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
  return static_cast<size_t>(in.gcount()) == count;
}

struct WavFormat {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
};

constexpr uint16_t kWavPcm = 1, kWavFloat = 3, kWavExtensible = 0xFFFE;
constexpr int kMaxWavChunks = 64;  // guards against a chain of tiny junk chunks

}  // namespace

std::optional<double> WavLengthSeconds(std::istream& in) {
  uint64_t size = StreamSize(in);
  Bytes b;
  if (!ReadAt(in, 0, 12, b) || !Tag(b.data(), "RIFF") || !Tag(b.data() + 8, "WAVE")) return std::nullopt;

  std::optional<WavFormat> format;
  std::optional<uint64_t> dataBytes;
  std::optional<uint32_t> factSamples;
  uint64_t pos = 12;
  for (int i = 0; i < kMaxWavChunks && pos + 8 <= size; ++i) {
    if (!ReadAt(in, pos, 8, b)) break;
    uint32_t chunkSize = Le32(b.data() + 4);
    uint64_t body = pos + 8;
    if (Tag(b.data(), "fmt ") && chunkSize >= 16 && ReadAt(in, body, 16, b)) {
      format = WavFormat{Le16(b.data()), Le16(b.data() + 2), Le32(b.data() + 4), Le32(b.data() + 8),
                         Le16(b.data() + 12)};
    } else if (Tag(b.data(), "fact") && chunkSize >= 4 && ReadAt(in, body, 4, b)) {
      factSamples = Le32(b.data());
    } else if (Tag(b.data(), "data")) {
      // The loop condition pos + 8 <= size keeps this subtraction from wrapping. A chunk claiming
      // 1000 bytes with 600 left counts as 600.
      dataBytes = std::min<uint64_t>(chunkSize, size - body);
    }
    // With body 20 and size 5 the next chunk is at 26. The 64-bit sum cannot wrap on a large
    // 32-bit size.
    pos = body + chunkSize + (chunkSize & 1u);  // chunks are padded to even sizes
  }
  if (!format || !dataBytes || format->sampleRate == 0 || format->channels == 0) return std::nullopt;

  bool plainFrames = format->tag == kWavPcm || format->tag == kWavFloat || format->tag == kWavExtensible;
  // The integer division drops a partial last frame: 176403 bytes at 4 per frame are 44100 frames,
  // 1 second at 44100 Hz.
  if (plainFrames && format->blockAlign > 0)
    return static_cast<double>(*dataBytes / format->blockAlign) / format->sampleRate;
  if (factSamples) return static_cast<double>(*factSamples) / format->sampleRate;
  // Last resort for a compressed format without a sample count: the average byte rate.
  if (format->byteRate > 0) return static_cast<double>(*dataBytes) / format->byteRate;
  return std::nullopt;
}

namespace {

constexpr size_t kOggPageHeader = 27;
constexpr uint64_t kOggNoGranule = ~0ull;
// The largest Ogg page is 27 + 255 + 255 * 255 bytes, so the last page starts in this tail.
constexpr uint64_t kOggTailBytes = 65536;

struct OggStream {
  uint32_t serial = 0;
  uint32_t sampleRate = 0;
  uint64_t preSkip = 0;
};

std::optional<OggStream> ReadOggIdentification(std::istream& in, uint64_t size) {
  Bytes head;
  if (!ReadAt(in, 0, static_cast<size_t>(std::min<uint64_t>(size, 4096)), head)) return std::nullopt;
  if (head.size() < kOggPageHeader || !Tag(head.data(), "OggS") || head[4] != 0) return std::nullopt;
  OggStream s;
  s.serial = Le32(head.data() + 14);
  // The segment table follows the fixed header and head[26] is its length, so with one segment the
  // packet starts at 28.
  size_t packet = kOggPageHeader + head[26];
  // Keeps the reads below inside the buffer; the furthest takes the four bytes at p + 12.
  if (packet + 19 > head.size()) return std::nullopt;
  const unsigned char* p = head.data() + packet;
  if (p[0] == 1 && Tag(p + 1, "vorbis")) {
    s.sampleRate = Le32(p + 12);
  } else if (Tag(p, "OpusHead")) {
    s.sampleRate = 48000;  // Opus granules always count 48 kHz samples
    s.preSkip = Le16(p + 10);
  } else {
    return std::nullopt;
  }
  if (s.sampleRate == 0) return std::nullopt;
  return s;
}

// Searches backwards, so the first match is the stream's last page with a position. A page on
// which no packet ends carries none and is passed over.
std::optional<uint64_t> LastGranule(std::istream& in, uint64_t size, uint32_t serial) {
  uint64_t start = size > kOggTailBytes ? size - kOggTailBytes : 0;
  Bytes tail;
  if (!ReadAt(in, start, static_cast<size_t>(size - start), tail) || tail.size() < kOggPageHeader)
    return std::nullopt;
  // Starts at the last offset with room for a whole header and includes 0: a tail of 100 bytes is
  // tried from 73 down.
  for (size_t i = tail.size() - kOggPageHeader + 1; i-- > 0;) {
    const unsigned char* p = tail.data() + i;
    if (!Tag(p, "OggS") || p[4] != 0 || Le32(p + 14) != serial) continue;
    uint64_t granule = Le64(p + 6);
    if (granule != kOggNoGranule) return granule;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> OggLengthSeconds(std::istream& in) {
  uint64_t size = StreamSize(in);
  auto stream = ReadOggIdentification(in, size);
  if (!stream) return std::nullopt;
  auto granule = LastGranule(in, size, stream->serial);
  // A position below the pre-skip would wrap the unsigned subtraction. For Opus, 48312 less 312 is
  // 48000 samples, 1 second.
  if (!granule || *granule < stream->preSkip) return std::nullopt;
  return static_cast<double>(*granule - stream->preSkip) / stream->sampleRate;
}

}  // namespace lp
