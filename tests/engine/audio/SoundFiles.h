#pragma once
// Builds tiny sound files of known length for the audio tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace lp::test {

inline void PutLe(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i, value >>= 8) out.push_back(static_cast<char>(value & 0xFF));
}

struct WavSpec {
  uint32_t sampleRate = 8000;
  uint16_t channels = 1;
  uint16_t bitsPerSample = 16;
  uint32_t frames = 800;  // length = frames / sampleRate
  uint16_t formatTag = 1;  // PCM
  bool junkBeforeFmt = false;  // an odd-sized "LIST" chunk ahead of "fmt " (tests padding)
  int64_t declaredDataBytes = -1;  // data chunk size written in the header; -1: the real size
};

// Silence in a RIFF/WAVE container.
inline std::string Wav(const WavSpec& s) {
  uint16_t blockAlign = static_cast<uint16_t>(s.channels * s.bitsPerSample / 8);
  uint32_t dataBytes = s.frames * blockAlign;
  std::string body = "WAVE";
  if (s.junkBeforeFmt) {
    body += "LIST";
    PutLe(body, 3, 4);
    body += "abc";
    body.push_back('\0');  // pad byte
  }
  body += "fmt ";
  PutLe(body, 16, 4);
  PutLe(body, s.formatTag, 2);
  PutLe(body, s.channels, 2);
  PutLe(body, s.sampleRate, 4);
  PutLe(body, static_cast<uint64_t>(s.sampleRate) * blockAlign, 4);
  PutLe(body, blockAlign, 2);
  PutLe(body, s.bitsPerSample, 2);
  body += "data";
  PutLe(body, s.declaredDataBytes < 0 ? dataBytes : static_cast<uint64_t>(s.declaredDataBytes), 4);
  body.append(dataBytes, '\0');
  std::string out = "RIFF";
  PutLe(out, body.size(), 4);
  return out + body;
}

inline std::string OggPage(uint64_t granule, uint32_t serial, const std::string& packet) {
  std::string page = "OggS";
  page.push_back('\0');  // version
  page.push_back('\0');  // header type
  PutLe(page, granule, 8);
  PutLe(page, serial, 4);
  PutLe(page, 0, 4);  // sequence
  PutLe(page, 0, 4);  // crc (not checked by the length reader)
  page.push_back(1);  // one segment
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

// The pages the length reader looks at: the Vorbis identification header and a last
// page whose granule position counts `samples`.
inline std::string OggVorbis(uint32_t sampleRate, uint64_t samples, uint32_t serial = 77) {
  std::string ident;
  ident.push_back(1);
  ident += "vorbis";
  PutLe(ident, 0, 4);  // version
  ident.push_back(2);  // channels
  PutLe(ident, sampleRate, 4);
  PutLe(ident, 0, 12);  // bitrates
  ident.push_back(0x88);
  ident.push_back(1);
  std::string middle(3000, 'x');
  return OggPage(0, serial, ident) + OggPage(samples / 2, serial, std::string(200, 'a')) + middle +
         OggPage(samples, serial, std::string(100, 'b'));
}

inline std::string OggOpus(uint16_t preSkip, uint64_t granule, uint32_t serial = 5) {
  std::string head = "OpusHead";
  head.push_back(1);  // version
  head.push_back(2);  // channels
  PutLe(head, preSkip, 2);
  PutLe(head, 48000, 4);
  PutLe(head, 0, 2);
  head.push_back(0);
  return OggPage(0, serial, head) + OggPage(granule, serial, std::string(50, 'c'));
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lp::test
