// Encoding the share screenshot (a 1580x720 frame of interface art) as PNG.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/render/PngWriter.h"

namespace {

// Bands, gradients and flat areas, roughly like a frame of the counter.
std::vector<uint8_t> InterfaceLikeFrame(int w, int h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint8_t>((x / 37) * 40);
      px[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      px[2] = static_cast<uint8_t>(((x + y) % 97) < 50 ? 30 : 220);
    }
  return rgb;
}

void BM_EncodeShareFrame(benchmark::State& state) {
  const int w = 1580, h = 720;
  std::vector<uint8_t> rgb = InterfaceLikeFrame(w, h);
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> png = lp::EncodePngRgb(w, h, rgb.data());
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeShareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
