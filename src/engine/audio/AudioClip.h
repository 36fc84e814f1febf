#pragma once
// A sound loaded by resource path. Kept by the AudioSystem for the whole run.
#include <string>

namespace lp {

struct AudioClip {
  std::string path;      // resource path, "Sound/click"
  std::string file;      // the file found for it, assetsRoot/Sound/click.wav
  double length = 0;     // playing time in seconds, >= 0
};

}  // namespace lp
