#pragma once
// PNG encoding of 8-bit RGB pictures (the share screenshot). Rows run from the
// top of the picture down. The data is compressed with our own deflate (fixed
// Huffman codes over LZ77 matches), which any PNG reader decodes.
#include <cstdint>
#include <vector>

namespace lp {

// `rgb` holds width * height * 3 bytes. Empty result when the size is not positive.
std::vector<uint8_t> EncodePngRgb(int width, int height, const uint8_t* rgb);

// zlib stream of `data` (deflate with fixed Huffman codes); exposed for tests.
std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& data);

}  // namespace lp
