/*
 * Keeps one table of sprites by name and, for each atlas, a list of pointers into that table.
 * LoadAll finds the index files and passes each to LoadAtlas, which parses it through AtlasIndex
 * and turns page file names into full paths. Find and AtlasSprites then only look things up. The
 * pointers they give out stay good while more atlases load, because map nodes do not move, and end
 * with Clear.
 */
#include "engine/resources/Sprites.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/AtlasIndex.h"

namespace lp {
namespace fs = std::filesystem;

namespace {
// Lets AtlasSprites return a reference even for an atlas that was not loaded.
const std::vector<const Sprite*> kNoSprites;
}

// Never destroyed: an engine of static lifetime still clears it at exit.
Sprites& Sprites::Get() {
  static auto* instance = new Sprites;
  return *instance;
}

// Both maps go together, since the lists in byAtlas_ point into byName_.
void Sprites::Clear() {
  byName_.clear();
  byAtlas_.clear();
}

bool Sprites::HasAtlas(std::string_view atlasPath) const { return byAtlas_.find(atlasPath) != byAtlas_.end(); }

bool Sprites::LoadAtlas(const std::string& assetsRoot, const std::string& atlasPath) {
  if (HasAtlas(atlasPath)) return true;
  fs::path indexPath = fs::path(assetsRoot) / (atlasPath + ".json");
  std::error_code ec;
  if (!fs::is_regular_file(indexPath, ec)) return false;
  AtlasIndex index = AtlasIndex::Load(indexPath.string());
  if (index.Empty()) return false;
  fs::path dir = indexPath.parent_path();
  // Creates the entry before any sprite is added, so an atlas without usable sprites still counts
  // as loaded. Failures above leave no entry and can be tried again.
  auto& list = byAtlas_[atlasPath];
  for (auto& [name, s] : index.sprites) {
    // The index is in range because AtlasIndex::Parse drops sprites whose page does not exist.
    const AtlasPage& page = index.pages[static_cast<size_t>(s.page)];
    Sprite sp;
    sp.name = name;
    sp.atlas = atlasPath;
    sp.pagePath = (dir / page.file).string();
    sp.grayPath = page.grayFile.empty() ? "" : (dir / page.grayFile).string();
    sp.pixels = {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w), static_cast<float>(s.h)};
    sp.size = {static_cast<float>(s.w), static_cast<float>(s.h)};
    // hasBorder is not carried over: Sprite::HasBorder looks at the sum, so four zeros count as no
    // border.
    for (int i = 0; i < 4; ++i) sp.border[i] = s.border[i];
    sp.pivot = s.pivot;
    sp.pageWidth = page.width;
    sp.pageHeight = page.height;
    // A duplicate name is also left out of this atlas's list, so the list holds only sprites the
    // atlas owns.
    auto [it, inserted] = byName_.emplace(name, sp);
    if (!inserted) {
      log::Warn("sprites: {} appears in {} and {}; keeping the first", name, it->second.atlas, atlasPath);
      continue;
    }
    list.push_back(&it->second);
  }
  return true;
}

int Sprites::LoadAll(const std::string& assetsRoot) {
  int count = 0;
  std::error_code ec;
  fs::path dir = fs::path(assetsRoot) / "Texture";
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  // Fixes the load order, and with it which atlas keeps a duplicated name.
  std::sort(names.begin(), names.end());
  for (auto& n : names)
    if (LoadAtlas(assetsRoot, "Texture/" + n)) ++count;
  return count;
}

const Sprite* Sprites::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const std::vector<const Sprite*>& Sprites::AtlasSprites(std::string_view atlasPath) const {
  auto it = byAtlas_.find(atlasPath);
  return it == byAtlas_.end() ? kNoSprites : it->second;
}

}  // namespace lp
