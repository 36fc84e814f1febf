#include "Packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "MaxRects.h"

namespace atlaspack {
namespace {

struct Trial {
  std::vector<int> placed;  // indices into the candidate list, in order
  std::vector<IntRect> rects;
  int usedW = 0, usedH = 0;
};

// Packs `order` into a width x maxSide bin, skipping what does not fit.
Trial PackInto(const std::vector<PackItem>& items, const std::vector<int>& order, int width, int maxSide) {
  MaxRectsBin bin(width, maxSide);
  Trial trial;
  for (int index : order) {
    IntRect r;
    if (!bin.Insert(items[index].w, items[index].h, r)) continue;
    trial.placed.push_back(index);
    trial.rects.push_back(r);
    trial.usedW = std::max(trial.usedW, r.Right());
    trial.usedH = std::max(trial.usedH, r.Bottom());
  }
  return trial;
}

// Tries a range of bin widths around the square root of the total area and
// keeps the smallest page that holds every item; when none does, the widest
// page takes what it can.
Trial BestPage(const std::vector<PackItem>& items, const std::vector<int>& order, int maxSide) {
  long long area = 0;
  int widest = 1;
  for (int i : order) {
    area += static_cast<long long>(items[i].w) * items[i].h;
    widest = std::max(widest, items[i].w);
  }
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
  const int lo = std::clamp(std::max(widest, side * 7 / 10), 1, maxSide);
  const int hi = std::clamp(std::max(lo, side * 2), 1, maxSide);
  const int steps = 32;
  Trial best;
  long long bestArea = -1;
  for (int s = 0; s <= steps; ++s) {
    const int width = lo + static_cast<int>(static_cast<long long>(hi - lo) * s / steps);
    Trial t = PackInto(items, order, width, maxSide);
    if (t.placed.size() != order.size()) continue;
    const long long a = static_cast<long long>(t.usedW) * t.usedH;
    // Among equal areas the squarer page wins.
    if (bestArea < 0 || a < bestArea ||
        (a == bestArea && std::abs(t.usedW - t.usedH) < std::abs(best.usedW - best.usedH))) {
      bestArea = a;
      best = std::move(t);
    }
  }
  if (bestArea >= 0) return best;
  return PackInto(items, order, maxSide, maxSide);
}

}  // namespace

bool PackPages(const std::vector<PackItem>& items, int maxSide, PackResult& result, std::string& error) {
  result = {};
  result.page.assign(items.size(), -1);
  result.x.assign(items.size(), 0);
  result.y.assign(items.size(), 0);
  std::vector<int> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  for (int i : order) {
    if (items[i].w > maxSide || items[i].h > maxSide) {
      error = "a sprite of " + std::to_string(items[i].w) + "x" + std::to_string(items[i].h) +
              " (with padding) is larger than a " + std::to_string(maxSide) + " page";
      return false;
    }
  }
  // Tall first, then wide; the input order breaks ties so the layout is stable.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (items[a].h != items[b].h) return items[a].h > items[b].h;
    return items[a].w > items[b].w;
  });
  while (!order.empty()) {
    Trial page = BestPage(items, order, maxSide);
    const int pageIndex = static_cast<int>(result.pages.size());
    result.pages.push_back({page.usedW, page.usedH});
    std::vector<bool> done(items.size(), false);
    for (std::size_t k = 0; k < page.placed.size(); ++k) {
      const int i = page.placed[k];
      result.page[i] = pageIndex;
      result.x[i] = page.rects[k].x;
      result.y[i] = page.rects[k].y;
      done[i] = true;
    }
    std::vector<int> rest;
    for (int i : order)
      if (!done[i]) rest.push_back(i);
    order = std::move(rest);
  }
  return true;
}

}  // namespace atlaspack
