#pragma once
// Renders a parsed sound to float samples in [-1, 1].
#include <string>
#include <vector>

#include "Sound.h"

namespace sfx {

struct Rendered {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved
  std::size_t Frames() const { return samples.size() / channels; }
};

// False with a message when the description gives nothing to play.
bool Render(const SoundSpec& spec, Rendered& out, std::string& error);

// 16-bit PCM WAV.
bool WriteWav(const std::string& path, const Rendered& sound, std::string& error);

}  // namespace sfx
