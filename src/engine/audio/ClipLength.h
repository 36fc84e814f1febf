#pragma once
// Playing time of a sound file, read from its headers without decoding, so the
// length is known even when no audio device is open.
#include <istream>
#include <optional>

namespace lp {

// RIFF/WAVE: the data chunk's size over the frame size (PCM and float), or the
// "fact" sample count for compressed formats. A data size running past the end
// of the file is cut to the bytes present. Seconds; nullopt when damaged.
std::optional<double> WavLengthSeconds(std::istream& in);

// Ogg Vorbis or Opus: the granule position of the stream's last page over the
// sample rate (Opus: minus the pre-skip, at 48 kHz). Seconds; nullopt when damaged.
std::optional<double> OggLengthSeconds(std::istream& in);

}  // namespace lp
