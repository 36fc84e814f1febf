/*
 * Feeds sound files built in memory to the WAV and Ogg length readers and checks the seconds they
 * report, or that damaged input yields no value. Two small helpers wrap the byte strings in
 * streams, so nothing here touches the disk. The damage tests cut or overwrite bytes at fixed
 * offsets of the layout that the SoundFiles.h builders write, so a change to that layout must be
 * followed here.
 */
#include "engine/audio/ClipLength.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SoundFiles.h"

namespace lp {
namespace {

using test::WavSpec;

std::optional<double> WavLength(const std::string& bytes) {
  std::istringstream in(bytes);
  return WavLengthSeconds(in);
}
std::optional<double> OggLength(const std::string& bytes) {
  std::istringstream in(bytes);
  return OggLengthSeconds(in);
}

struct WavCase {
  const char* name;
  WavSpec spec;
  double wantSeconds;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WavCase.
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

class WavLengthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLengthTest, IsFramesOverRate) {
  auto got = WavLength(test::Wav(GetParam().spec));
  ASSERT_TRUE(got.has_value());
  EXPECT_NEAR(*got, GetParam().wantSeconds, 1e-9);
}

// In Float32, two channels of 32 bits make 8-byte frames: 16000 data bytes are 2000 frames, which
// last 0.25 s at 8000 a second.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavLengthTest,
    ::testing::Values(WavCase{"Mono16", {8000, 1, 16, 800}, 0.1},
                      WavCase{"Stereo16", {44100, 2, 16, 22050}, 0.5},
                      WavCase{"Mono8", {11025, 1, 8, 11025}, 1.0},
                      WavCase{"Float32", {8000, 2, 32, 2000, 3}, 0.25},
                      WavCase{"ChunkBeforeFmtWithPadding", {8000, 1, 16, 400, 1, true}, 0.05},
                      // A streaming writer's placeholder size: cut to the bytes present.
                      WavCase{"DataSizeBeyondFile", {8000, 1, 16, 800, 1, false, 0xFFFFFFF0}, 0.1},
                      WavCase{"Empty", {8000, 1, 16, 0}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDamageTest, RejectsDamagedFiles) {
  std::string good = test::Wav({8000, 1, 16, 800});
  std::string zeroRate = test::Wav({0, 1, 16, 800});
  std::string zeroChannels = test::Wav({8000, 0, 16, 800});
  std::string notWave = good;
  // The form type sits at offset 8, after "RIFF" and the 4-byte size.
  notWave.replace(8, 4, "AVI ");
  std::string noData = good.substr(0, 36);  // header and fmt only
  for (const std::string& bytes : {std::string(), std::string("RIFF"), good.substr(0, 20), zeroRate,
                                   zeroChannels, notWave, noData, std::string(500, '\xff')})
    EXPECT_FALSE(WavLength(bytes).has_value()) << "size " << bytes.size();
}

TEST(OggLengthTest, ReadsVorbisAndOpusGranules) {
  // With value_or(-1) a rejected file shows up as a plain mismatch instead of a read from an empty
  // optional.
  EXPECT_NEAR(OggLength(test::OggVorbis(44100, 44100 * 3)).value_or(-1), 3.0, 1e-9);
  EXPECT_NEAR(OggLength(test::OggVorbis(22050, 11025)).value_or(-1), 0.5, 1e-9);
  // Opus counts 48 kHz samples and starts after the pre-skip.
  EXPECT_NEAR(OggLength(test::OggOpus(312, 312 + 48000 * 2)).value_or(-1), 2.0, 1e-9);
}

TEST(OggLengthTest, IgnoresPagesOfOtherStreamsAndLongFiles) {
  // A trailing page of another logical stream must not be taken for the end.
  std::string bytes = test::OggVorbis(8000, 16000, 77) + test::OggPage(999999, 12, "zz");
  // Serial 77 ends at 16000 / 8000 = 2 s; the page of serial 12 would give about 125 s.
  EXPECT_NEAR(OggLength(bytes).value_or(-1), 2.0, 1e-9);
  // The last page is found even far beyond the first few kilobytes.
  std::string ident = test::OggVorbis(8000, 8000, 9);
  // The builder's last page is 28 header bytes plus a 100-byte packet, so cutting 128 removes
  // exactly that page.
  std::string longFile = ident.substr(0, ident.size() - 128) + std::string(200000, 'q') +
                         test::OggPage(8000 * 40, 9, std::string(100, 'b'));
  EXPECT_NEAR(OggLength(longFile).value_or(-1), 40.0, 1e-9);
}

TEST(OggDamageTest, RejectsDamagedFiles) {
  std::string good = test::OggVorbis(8000, 8000);
  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string zeroRate = test::OggVorbis(0, 8000);
  std::string unknownCodec = good;
  // The codec name follows the 28-byte page header and the packet type byte.
  unknownCodec.replace(29, 6, "theora");
  std::string headOnly = good.substr(0, 60);  // no later page: only the granule-0 header page
  // The Opus entry ends at granule 100, before its pre-skip of 500, so its length would be
  // negative.
  for (const std::string& bytes : {std::string(), good.substr(0, 20), badMagic, zeroRate, unknownCodec,
                                   test::OggOpus(500, 100), test::Wav({8000, 1, 16, 80})})
    EXPECT_FALSE(OggLength(bytes).has_value()) << "size " << bytes.size();
  EXPECT_NEAR(OggLength(headOnly).value_or(-1), 0.0, 1e-9) << "only the header page: nothing to play";
}

}  // namespace
}  // namespace lp
