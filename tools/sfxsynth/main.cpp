// sfxsynth: renders one sound description (assets/sound-src/<name>.txt) to a
// 16-bit PCM WAV.   sfxsynth IN.txt OUT.wav
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Sound.h"
#include "Synth.h"

// Runs parse, render and write in turn and stops at the first failure with a message on stderr.
// Exits with 2 for wrong usage, 1 for a reported failure and 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sfxsynth IN.txt OUT.wav\n");
    return 2;
  }
  const std::string in = argv[1], out = argv[2];
  std::ifstream file(in, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "sfxsynth: error: cannot read %s\n", in.c_str());
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();
  sfx::SoundSpec spec;
  std::string error;
  if (!sfx::ParseSound(text.str(), spec, error)) {
    std::fprintf(stderr, "sfxsynth: error: %s: %s\n", in.c_str(), error.c_str());
    return 1;
  }
  sfx::Rendered sound;
  if (!sfx::Render(spec, sound, error)) {
    std::fprintf(stderr, "sfxsynth: error: %s: %s\n", in.c_str(), error.c_str());
    return 1;
  }
  // A bare file name has an empty parent path, so there is no directory to create.
  if (const auto dir = std::filesystem::path(out).parent_path(); !dir.empty()) std::filesystem::create_directories(dir);
  // Writing beside the target and renaming at the end means a failed WriteWav leaves an earlier
  // output file untouched.
  const std::string tmp = out + ".tmp";
  if (!sfx::WriteWav(tmp, sound, error)) {
    std::fprintf(stderr, "sfxsynth: error: %s\n", error.c_str());
    return 1;
  }
  std::filesystem::rename(tmp, out);
  return 0;
}
