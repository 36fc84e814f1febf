#pragma once
// Sprite settings an SVG declares on its root <svg> element:
//   data-border="l b r t"  9-slice insets in design pixels (one value = all four)
//   data-pivot="x y"       pivot as a fraction of the size, from the bottom left
#include <optional>
#include <string>

namespace atlaspack {

struct SvgMeta {
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top; meaningful when hasBorder
  bool hasBorder = false;
  bool hasPivot = false;
  float pivot[2] = {0.5f, 0.5f};
};

// Reads the root element's attributes. Malformed values are reported through
// `warning` and left out; a missing file or root element is an error.
bool ReadSvgMeta(const std::string& path, SvgMeta& meta, std::string& error, std::string& warning);

// The value of attribute `name` in the text of one start tag, if present.
std::optional<std::string> TagAttribute(const std::string& tag, const std::string& name);

}  // namespace atlaspack
