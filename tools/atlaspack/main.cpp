// atlaspack: packs the rasterised sprites of one atlas into PNG pages, a grey
// copy of each page and a JSON index.
//
//   atlaspack --name NAME --list FILE --out DIR [--padding 2] [--max 4096]
//
// FILE has one sprite per line: "<name>\t<png>\t<svg>". The SVG is read only
// for its data-border / data-pivot attributes. Outputs, in DIR:
//   NAME.png, NAME_gray.png, NAME.json    (first page and the index)
//   NAME_1.png, NAME_1_gray.png, ...      (further pages, when needed)
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Image.h"
#include "MaxRects.h"
#include "Packer.h"
#include "SvgMeta.h"

namespace fs = std::filesystem;
using namespace atlaspack;

namespace {

constexpr float kGreyLift = 0.18f;  // how much lighter than plain luminance the grey pages are
// Bleed depth in pixels inside the sprite's own image; it is independent of the padding.
constexpr int kBleedPasses = 2;

// The three strings have no default and must be given; ParseArgs takes an empty one as missing.
struct Options {
  std::string name, list, out;
  int padding = 2;
  int maxSide = 4096;
};

// One line of the list with what was loaded for it. Its position in the sprite vector is also its
// index in the pack items and in the PackResult arrays, so the vector must not be reordered after
// packing.
struct Sprite {
  std::string name, png, svg;
  Image image;
  SvgMeta meta;
};

// Returns the exit code, so callers can report and leave with `return Fail(...)`.
int Fail(const std::string& message) {
  std::fprintf(stderr, "atlaspack: error: %s\n", message.c_str());
  return 1;
}

// Every option takes a value, so arguments are read in pairs, and a last argument without a
// partner is an error even when its name is unknown. std::stoi throws on text that is not a
// number; main catches that.
bool ParseArgs(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) {
      error = "missing value after " + a;
      return false;
    }
    const std::string v = argv[++i];
    if (a == "--name") o.name = v;
    else if (a == "--list") o.list = v;
    else if (a == "--out") o.out = v;
    else if (a == "--padding") o.padding = std::stoi(v);
    else if (a == "--max") o.maxSide = std::stoi(v);
    else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (o.name.empty() || o.list.empty() || o.out.empty()) {
    error = "usage: atlaspack --name NAME --list FILE --out DIR [--padding 2] [--max 4096]";
    return false;
  }
  return true;
}

bool ReadList(const std::string& path, std::vector<Sprite>& sprites, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read sprite list " + path;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    Sprite s;
    // The third field runs to the end of the line. A line with fewer than two tabs, or with
    // nothing after the second, is malformed and ends the run.
    if (!std::getline(fields, s.name, '\t') || !std::getline(fields, s.png, '\t') || !std::getline(fields, s.svg)) {
      error = path + ": malformed line \"" + line + "\"";
      return false;
    }
    sprites.push_back(std::move(s));
  }
  return true;
}

bool LoadSprite(Sprite& s, std::string& error) {
  if (!LoadPng(s.png, s.image, error)) {
    // The library's message need not name the file, so the path is put in front; errors from
    // ReadSvgMeta already carry it.
    error = s.png + ": " + error;
    return false;
  }
  std::string warning;
  if (!ReadSvgMeta(s.svg, s.meta, error, warning)) return false;
  if (!warning.empty()) std::fprintf(stderr, "atlaspack: warning: %s\n", warning.c_str());
  const float l = s.meta.border[0], b = s.meta.border[1], r = s.meta.border[2], t = s.meta.border[3];
  // Opposite insets may meet but not cross: on a 10 pixel wide sprite, 5 + 5 passes and 6 + 6 is
  // dropped. Clearing hasBorder is enough, since SpriteJson looks at the flag before the values.
  if (s.meta.hasBorder && (l < 0 || b < 0 || r < 0 || t < 0 || l + r > s.image.width || b + t > s.image.height)) {
    std::fprintf(stderr, "atlaspack: warning: %s: border does not fit a %dx%d sprite; ignored\n", s.svg.c_str(),
                 s.image.width, s.image.height);
    s.meta.hasBorder = false;
  }
  return true;
}

std::string PageStem(const std::string& name, int page) {
  return page == 0 ? name : name + "_" + std::to_string(page);
}

// Writes to a temporary name first so a failed run never leaves half a file.
bool WriteFileAtomically(const fs::path& path, const std::string& text, std::string& error) {
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out) {
      error = "cannot write " + tmp.string();
      return false;
    }
  }
  // The inner block has ended, so the stream is closed before the file is renamed. A failed rename
  // throws and reaches the handler in main.
  fs::rename(tmp, path);
  return true;
}

bool SavePngAtomically(const fs::path& path, const Image& image, std::string& error) {
  const fs::path tmp = path.string() + ".tmp.png";
  if (!SavePng(tmp.string(), image, error)) {
    error = path.string() + ": " + error;
    return false;
  }
  fs::rename(tmp, path);
  return true;
}

// The packer must never overlap two cells; checked on every run because a
// wrong atlas would only show as garbled sprites in the game.
bool CellsDisjoint(const std::vector<PackItem>& items, const PackResult& r, std::string& error) {
  // Compares each pair once, and only within a page. Cells that merely touch pass, because
  // Overlaps uses strict comparisons.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const IntRect a{r.x[i], r.y[i], items[i].w, items[i].h};
    // Relies on PackPages having succeeded: only then has every item a real page index instead of
    // the initial -1.
    const PackedPage& page = r.pages[r.page[i]];
    if (a.x < 0 || a.y < 0 || a.Right() > page.width || a.Bottom() > page.height) {
      error = "internal: a cell lies outside its page";
      return false;
    }
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (r.page[i] != r.page[j]) continue;
      if (a.Overlaps({r.x[j], r.y[j], items[j].w, items[j].h})) {
        error = "internal: two cells overlap";
        return false;
      }
    }
  }
  return true;
}

// x and y are the top left of the sprite itself, inside the padding. The border and pivot keys are
// left out when the SVG gave no usable value.
nlohmann::ordered_json SpriteJson(const Sprite& s, int page, int x, int y) {
  nlohmann::ordered_json j = {{"page", page}, {"x", x}, {"y", y}, {"w", s.image.width}, {"h", s.image.height}};
  if (s.meta.hasBorder)
    j["border"] = {s.meta.border[0], s.meta.border[1], s.meta.border[2], s.meta.border[3]};
  if (s.meta.hasPivot) j["pivot"] = {s.meta.pivot[0], s.meta.pivot[1]};
  return j;
}

// One sprite per line keeps the index readable and its diffs small.
std::string IndexText(const Options& o, const std::vector<Image>& pages, const nlohmann::ordered_json& pageList,
                      const std::map<std::string, nlohmann::ordered_json>& sprites) {
  // ordered_json keeps the keys in the order written here. The width and height are those of page
  // 0, so `pages` must not be empty.
  nlohmann::ordered_json head = {{"atlas", o.name}, {"version", 1}, {"padding", o.padding},
                                 {"width", pages[0].width}, {"height", pages[0].height}};
  std::string text = "{\n";
  // Each entry can end in a comma because "pages" always follows.
  for (auto it = head.begin(); it != head.end(); ++it)
    text += " " + nlohmann::json(it.key()).dump() + ": " + it.value().dump() + ",\n";
  text += " \"pages\": [\n";
  for (std::size_t i = 0; i < pageList.size(); ++i)
    text += "  " + pageList[i].dump() + (i + 1 < pageList.size() ? ",\n" : "\n");
  text += " ],\n \"sprites\": {\n";
  // Counts the entries written, as map iteration has no index to tell which one is last and takes
  // no comma.
  std::size_t n = 0;
  for (const auto& [name, entry] : sprites)
    text += "  " + nlohmann::json(name).dump() + ": " + entry.dump() + (++n < sprites.size() ? ",\n" : "\n");
  text += " }\n}\n";
  return text;
}

// Reads every sprite and checks the layout before it creates the output directory, so bad input
// stops the run with nothing written.
int Run(const Options& o) {
  std::string error;
  std::vector<Sprite> sprites;
  if (!ReadList(o.list, sprites, error)) return Fail(error);
  for (Sprite& s : sprites)
    if (!LoadSprite(s, error)) return Fail(error);

  std::vector<PackItem> items;
  // A 10x6 sprite with padding 2 asks for a 14x10 cell.
  for (const Sprite& s : sprites) items.push_back({s.image.width + 2 * o.padding, s.image.height + 2 * o.padding});
  PackResult packed;
  if (!PackPages(items, o.maxSide, packed, error)) return Fail(o.name + ": " + error);
  if (!CellsDisjoint(items, packed, error)) return Fail(o.name + ": " + error);

  // An empty list packs into no pages at all; the 1x1 page still gives the run an image to save
  // and IndexText a page 0 to read.
  if (packed.pages.empty()) packed.pages.push_back({1, 1});
  std::vector<Image> pages;
  for (const PackedPage& p : packed.pages) pages.emplace_back(std::max(p.width, 1), std::max(p.height, 1));
  std::map<std::string, nlohmann::ordered_json> index;  // sorted by name
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // Works on a copy, so the loaded sprite stays as it was read.
    Image image = sprites[i].image;
    BleedColourIntoTransparent(image, kBleedPasses);
    // Steps from the cell's corner to the sprite's. For that 14x10 cell at (14, 0) this gives (16,
    // 2), and extruding by the same padding fills columns 14 to 27, exactly the cell.
    const int x = packed.x[i] + o.padding, y = packed.y[i] + o.padding;
    BlitExtruded(image, pages[packed.page[i]], x, y, o.padding);
    // When two lines share a name, both sprites take up page space but the later entry replaces
    // the earlier one.
    index[sprites[i].name] = SpriteJson(sprites[i], packed.page[i], x, y);
  }

  fs::create_directories(o.out);
  nlohmann::ordered_json pageList = nlohmann::ordered_json::array();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string stem = PageStem(o.name, static_cast<int>(p));
    if (!SavePngAtomically(fs::path(o.out) / (stem + ".png"), pages[p], error)) return Fail(error);
    // Made from the finished page, so the extruded edges are grey too and both files share one
    // layout.
    if (!SavePngAtomically(fs::path(o.out) / (stem + "_gray.png"), Greyed(pages[p], kGreyLift), error))
      return Fail(error);
    pageList.push_back({{"file", stem + ".png"}, {"gray", stem + "_gray.png"},
                        {"width", pages[p].width}, {"height", pages[p].height}});
  }
  // Written after the pages, so a failure while saving a page leaves no new index that names it.
  if (!WriteFileAtomically(fs::path(o.out) / (o.name + ".json"), IndexText(o, pages, pageList, index), error))
    return Fail(error);
  // Only a notice: the extra pages are listed in the index and the run still succeeds.
  if (pages.size() > 1)
    std::fprintf(stderr, "atlaspack: %s: %zu sprites did not fit one %dx%d page; split into %zu pages\n",
                 o.name.c_str(), sprites.size(), o.maxSide, o.maxSide, pages.size());
  return 0;
}

}  // namespace

// Exceptions from number parsing, the filesystem calls and the JSON library all end here as an
// ordinary error message and exit code 1.
int main(int argc, char** argv) {
  Options options;
  std::string error;
  try {
    if (!ParseArgs(argc, argv, options, error)) return Fail(error);
    return Run(options);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
