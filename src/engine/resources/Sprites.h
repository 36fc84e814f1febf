#pragma once
// Sprites by name, from the atlases the asset build made under Texture/.
// Each atlas is a PNG page (or several) with a JSON index; names are unique
// across all atlases. The grey copy of each page gives the grey material.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

struct Sprite {
  std::string name;
  std::string atlas;      // "Texture/Food_Texture"
  std::string pagePath;   // full path of the PNG page
  std::string grayPath;   // full path of the grey page ("" when none)
  Rect pixels;            // x, y from the page's top left, in pixels
  Vec2 size;              // design pixels (= pixels)
  float border[4] = {0, 0, 0, 0};  // 9-slice: left, bottom, right, top
  Vec2 pivot{0.5f, 0.5f};
  int pageWidth = 0, pageHeight = 0;
  bool HasBorder() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

class Sprites {
 public:
  static Sprites& Get();
  // Loads every atlas index found under <assetsRoot>/Texture; returns how many.
  int LoadAll(const std::string& assetsRoot);
  // Loads one atlas by resource path ("Texture/Food_Texture"); false when missing.
  bool LoadAtlas(const std::string& assetsRoot, const std::string& atlasPath);
  const Sprite* Find(std::string_view name) const;
  // The sprites of one atlas, in index order (name order).
  const std::vector<const Sprite*>& AtlasSprites(std::string_view atlasPath) const;
  bool HasAtlas(std::string_view atlasPath) const;
  void Clear();

 private:
  std::map<std::string, Sprite, std::less<>> byName_;
  std::map<std::string, std::vector<const Sprite*>, std::less<>> byAtlas_;
};

}  // namespace lp
