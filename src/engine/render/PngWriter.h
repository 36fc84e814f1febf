#pragma once
// PNG encoding of pictures held in memory (a captured frame), written directly
// with zlib at its fastest level: a capture is encoded while the player waits.
// Rows run from the top of the picture down.
#include <cstdint>
#include <vector>

namespace lp {

// `rgb` holds width * height * 3 bytes (8 bits per channel). The result is the
// whole PNG file; empty when the size is not positive, the pixels are missing
// or the encoder fails (logged).
std::vector<uint8_t> EncodePngRgb(int width, int height, const uint8_t* rgb);

}  // namespace lp
