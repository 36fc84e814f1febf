/*
 * Checks the parsing of atlas index JSON on small texts written here, then checks the atlases in
 * the build's Texture folder against the SVG sources. The AtlasIndexTest cases hand text to Parse
 * or a path to Load and look at pages, sprites and log lines: a bad page list empties the whole
 * index, while a bad sprite costs just that sprite. The BuiltAtlasesTest cases need the assets to
 * be built first. SourceSprites supplies the expected names and sizes, and LoadRgba and Pixel read
 * the page images for the padding and grey checks.
 */
#include "engine/resources/AtlasIndex.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace lp {
namespace {

// The three sprites cover the optional fields: none, a border, a pivot. One lies on the second
// page, so a page number stuck at 0 would be noticed.
const char* kGoodIndex = R"({
 "atlas": "Demo", "version": 1, "padding": 2, "width": 100, "height": 50,
 "pages": [
  {"file": "Demo.png", "gray": "Demo_gray.png", "width": 100, "height": 50},
  {"file": "Demo_1.png", "gray": "Demo_1_gray.png", "width": 40, "height": 40}
 ],
 "sprites": {
  "plain": {"page": 0, "x": 2, "y": 3, "w": 16, "h": 8},
  "sliced": {"page": 0, "x": 20, "y": 2, "w": 64, "h": 40, "border": [24, 10, 20, 12]},
  "pivoted": {"page": 1, "x": 2, "y": 2, "w": 30, "h": 30, "pivot": [0.5, 0]}
 }
})";

TEST(AtlasIndexTest, ParsesPagesAndSpritesWithOptionalBorderAndPivot) {
  const AtlasIndex index = AtlasIndex::Parse(kGoodIndex, "demo");
  EXPECT_EQ(index.atlas, "Demo");
  ASSERT_EQ(index.pages.size(), 2u);
  EXPECT_EQ(index.pages[1].file, "Demo_1.png");
  EXPECT_EQ(index.pages[1].grayFile, "Demo_1_gray.png");
  EXPECT_EQ(index.pages[1].width, 40);
  ASSERT_EQ(index.sprites.size(), 3u);

  const AtlasSprite* plain = index.Find("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->page, 0);
  EXPECT_EQ(plain->x, 2);
  EXPECT_EQ(plain->y, 3);
  EXPECT_EQ(plain->w, 16);
  EXPECT_EQ(plain->h, 8);
  EXPECT_FALSE(plain->hasBorder);
  EXPECT_FALSE(plain->hasPivot);
  // Without a pivot entry the centre is filled in while hasPivot stays false, so a default can be
  // told from a stated pivot. 0.5 is exact in binary, which makes plain equality fit here.
  EXPECT_EQ(plain->pivot.x, 0.5f);
  EXPECT_EQ(plain->pivot.y, 0.5f);

  const AtlasSprite* sliced = index.Find("sliced");
  ASSERT_NE(sliced, nullptr);
  EXPECT_TRUE(sliced->hasBorder);
  EXPECT_EQ(sliced->border[0], 24);  // left
  EXPECT_EQ(sliced->border[1], 10);  // bottom
  EXPECT_EQ(sliced->border[2], 20);  // right
  EXPECT_EQ(sliced->border[3], 12);  // top

  const AtlasSprite* pivoted = index.Find("pivoted");
  ASSERT_NE(pivoted, nullptr);
  EXPECT_EQ(pivoted->page, 1);
  EXPECT_TRUE(pivoted->hasPivot);
  EXPECT_EQ(pivoted->pivot.y, 0.0f);
  EXPECT_EQ(index.Find("missing"), nullptr);
}

struct BadIndexCase {
  const char* label;
  const char* text;
};

TEST(AtlasIndexTest, MalformedIndexLogsAndGivesEmptyIndex) {
  // Sprites refer to pages by number, so leaving out one bad page would shift the numbers after
  // it. A page fault therefore has to reject the index as a whole.
  const BadIndexCase cases[] = {
      {"not json", "{\"pages\": [ oops"},
      {"empty text", ""},
      {"array", "[1, 2]"},
      {"no pages", R"({"sprites": {}})"},
      {"empty pages", R"({"pages": [], "sprites": {}})"},
      {"page without file", R"({"pages": [{"width": 4, "height": 4}], "sprites": {}})"},
      {"page without size", R"({"pages": [{"file": "a.png"}], "sprites": {}})"},
      {"page of zero size", R"({"pages": [{"file": "a.png", "width": 0, "height": 4}], "sprites": {}})"},
      {"sprites not an object", R"({"pages": [{"file": "a.png", "width": 4, "height": 4}], "sprites": []})"},
  };
  for (const BadIndexCase& c : cases) {
    test::LogCapture log;
    const AtlasIndex index = AtlasIndex::Parse(c.text, c.label);
    EXPECT_TRUE(index.Empty()) << c.label;
    EXPECT_TRUE(index.sprites.empty()) << c.label;
    EXPECT_TRUE(log.Contains(c.label)) << c.label << ": the log line names the index";
  }
}

TEST(AtlasIndexTest, BadSpriteEntriesAreSkippedAndTheRestKept) {
  // Each entry breaks one rule on a single page of 100 x 50: "outside" ends at 90 + 16 = 106,
  // "no_page" asks for page 3 where just page 0 exists, and "short_border" gives three numbers
  // where four are needed.
  const std::pair<const char*, const char*> entries[] = {
      {"outside", R"({"page": 0, "x": 90, "y": 0, "w": 16, "h": 8})"},
      {"negative", R"({"page": 0, "x": -1, "y": 0, "w": 4, "h": 4})"},
      {"no_page", R"({"page": 3, "x": 0, "y": 0, "w": 4, "h": 4})"},
      {"float_x", R"({"page": 0, "x": 1.5, "y": 0, "w": 4, "h": 4})"},
      {"no_size", R"({"page": 0, "x": 0, "y": 0})"},
      {"short_border", R"({"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "border": [1, 2, 3]})"},
      {"text_pivot", R"({"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "pivot": "0.5 0.5"})"},
      {"string", R"("nope")"},
  };
  std::string text = R"({"pages": [{"file": "a.png", "width": 100, "height": 50}], "sprites": {)";
  // 84 + 16 = 100 and 42 + 8 = 50, so this sprite ends exactly on the page's edges; a bounds check
  // that is off by one would drop it. Being written first, it also lets the entries added below
  // start with a comma.
  text += R"("good": {"page": 0, "x": 84, "y": 42, "w": 16, "h": 8})";
  for (const auto& [name, entry] : entries) text += std::string(", \"") + name + "\": " + entry;
  text += "}}";
  test::LogCapture log;
  const AtlasIndex index = AtlasIndex::Parse(text, "mixed");
  ASSERT_FALSE(index.Empty());
  EXPECT_NE(index.Find("good"), nullptr) << "a sprite touching the page's far corner is inside it";
  EXPECT_EQ(index.sprites.size(), 1u);
  for (const auto& [name, entry] : entries) {
    EXPECT_EQ(index.Find(name), nullptr) << name;
    EXPECT_TRUE(log.Contains(name)) << name << " is named in a warning";
  }
}

TEST(AtlasIndexTest, MissingFileLogsAndGivesEmptyIndex) {
  const std::string path = test::TempDir("atlasindex") + "/Nothing.json";
  test::LogCapture log;
  EXPECT_TRUE(AtlasIndex::Load(path).Empty());
  EXPECT_TRUE(log.Contains("Nothing.json"));
}

TEST(AtlasIndexTest, LoadReadsAFile) {
  const std::string path = test::TempDir("atlasindex") + "/Demo.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(path) << kGoodIndex;
  const AtlasIndex index = AtlasIndex::Load(path);
  EXPECT_EQ(index.pages.size(), 2u);
  EXPECT_NE(index.Find("sliced"), nullptr);
}

// ---- The atlases the asset build made from assets/art ----------------------

fs::path ArtSourceDir() { return fs::path(LP_SOURCE_DIR) / "assets" / "art"; }
fs::path TextureDir() { return fs::path(test::AssetsDir()) / "Texture"; }

struct SvgInfo {
  // The folder directly under assets/art, which is also the index file's name without .json.
  std::string atlas;
  int width = 0, height = 0;
  std::string border;  // the data-border text, "" when none
};

// The value of ` name="..."` in a start tag ("" when absent); the art uses plain double quotes.
std::string RootTagAttribute(const std::string& tag, const std::string& name) {
  // The leading space keeps "width" from matching inside a longer name such as stroke-width.
  const std::string key = " " + name + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size();
  // In <svg width="16"> the key is found at 4 and is 8 characters long, so the value starts at 12
  // and runs up to the quote at 14.
  return tag.substr(start, tag.find('"', start) - start);
}

// Every SVG under assets/art by sprite name, with its declared size.
std::map<std::string, SvgInfo> SourceSprites() {
  std::map<std::string, SvgInfo> out;
  for (const auto& atlasDir : fs::directory_iterator(ArtSourceDir())) {
    if (!atlasDir.is_directory()) continue;
    // Subfolders count towards the same atlas, since its name comes from the top folder.
    for (const auto& f : fs::recursive_directory_iterator(atlasDir.path())) {
      if (f.path().extension() != ".svg") continue;
      std::ifstream in(f.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      const std::size_t open = s.find("<svg");
      // Cutting at the first > keeps out attributes of inner elements, such as the width of a
      // rect.
      std::string tag = s.substr(open, s.find('>', open) - open);
      // Attributes may stand on lines of their own; RootTagAttribute finds them by a leading
      // space, so other white space is turned into one.
      for (char& c : tag)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
      // std::stod reads the leading number and ignores a unit after it, so 15.5px becomes 16 after
      // ceil. It throws when width or height is missing.
      SvgInfo info{atlasDir.path().filename().string(),
                   static_cast<int>(std::ceil(std::stod(RootTagAttribute(tag, "width")))),
                   static_cast<int>(std::ceil(std::stod(RootTagAttribute(tag, "height")))),
                   RootTagAttribute(tag, "data-border")};
      // Names share one map across the atlases, so the same file name in two atlas folders is
      // reported as well.
      EXPECT_TRUE(out.emplace(f.path().stem().string(), info).second) << "duplicate sprite name " << f.path();
    }
  }
  return out;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The result is null when the image cannot be loaded or converted. RGBA32 puts red, green, blue
// and alpha at bytes 0 to 3 on any machine, which the callers of Pixel rely on.
SurfacePtr LoadRgba(const fs::path& path) {
  SDL_Surface* raw = IMG_Load(path.string().c_str());
  if (!raw) return {nullptr, SDL_FreeSurface};
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  SDL_FreeSurface(raw);
  return rgba;
}

// Needs a surface of four bytes per pixel, as LoadRgba gives, and a point inside it. Rows are
// stepped by pitch because they may be padded.
const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

TEST(BuiltAtlasesTest, EverySourceSvgIsInItsAtlasIndexWithItsSize) {
  const auto sources = SourceSprites();
  ASSERT_FALSE(sources.empty()) << ArtSourceDir();
  std::map<std::string, AtlasIndex> indexes;
  for (const auto& [name, svg] : sources) {
    // An index is loaded when its first sprite comes up and then kept, as the check for stale
    // sprites walks the same map.
    if (!indexes.count(svg.atlas)) indexes[svg.atlas] = AtlasIndex::Load((TextureDir() / (svg.atlas + ".json")).string());
    const AtlasIndex& index = indexes[svg.atlas];
    ASSERT_FALSE(index.Empty()) << svg.atlas;
    const AtlasSprite* sprite = index.Find(name);
    ASSERT_NE(sprite, nullptr) << svg.atlas << "/" << name;
    EXPECT_EQ(sprite->w, svg.width) << name;
    EXPECT_EQ(sprite->h, svg.height) << name;
    EXPECT_EQ(sprite->hasBorder, !svg.border.empty()) << name;
  }
  // Nothing stale: every indexed sprite still has its SVG.
  for (const auto& [atlas, index] : indexes)
    for (const auto& [name, sprite] : index.sprites) EXPECT_TRUE(sources.count(name)) << atlas << "/" << name;
}

TEST(BuiltAtlasesTest, CommonAtlasHasTheTintableWhiteSprites) {
  const AtlasIndex index = AtlasIndex::Load((TextureDir() / "Common.json").string());
  const std::pair<const char*, int> expected[] = {{"white", 16}, {"round_rect_white", 64}, {"circle_white", 64}, {"soft_dot", 32}};
  for (const auto& [name, size] : expected) {
    const AtlasSprite* s = index.Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->w, size) << name;
    EXPECT_EQ(s->h, size) << name;
  }
  // The loop has already ended the test if one of these names was missing, so the lookups can be
  // dereferenced.
  EXPECT_TRUE(index.Find("white")->hasBorder);
  EXPECT_EQ(index.Find("round_rect_white")->border[0], 24);
}

// Cells (sprite plus padding) never overlap, the padding repeats the sprite's
// edge pixels, and the grey page is the colour page's lifted luminance with
// the same alpha.
TEST(BuiltAtlasesTest, PagesArePaddedExtrudedAndHaveMatchingGreyCopies) {
  // Counted so that a folder without an index fails at the end instead of passing with nothing
  // checked.
  int checkedAtlases = 0;
  for (const auto& entry : fs::directory_iterator(TextureDir())) {
    if (entry.path().extension() != ".json") continue;
    const AtlasIndex index = AtlasIndex::Load(entry.path().string());
    ASSERT_FALSE(index.Empty()) << entry.path();
    ++checkedAtlases;
    // Both lists follow the order of index.pages, so a sprite's page number picks its image
    // directly.
    std::vector<SurfacePtr> colour, grey;
    for (const AtlasPage& page : index.pages) {
      colour.push_back(LoadRgba(TextureDir() / page.file));
      grey.push_back(LoadRgba(TextureDir() / page.grayFile));
      ASSERT_TRUE(colour.back() && grey.back()) << page.file;
      EXPECT_EQ(colour.back()->w, page.width) << page.file;
      EXPECT_EQ(colour.back()->h, page.height) << page.file;
      EXPECT_EQ(grey.back()->w, page.width) << page.grayFile;
    }
    const int pad = 2;
    for (auto a = index.sprites.begin(); a != index.sprites.end(); ++a) {
      const AtlasSprite& s = a->second;
      // Starting after a compares each pair once and keeps a sprite from being tested against
      // itself.
      for (auto b = std::next(a); b != index.sprites.end(); ++b) {
        const AtlasSprite& t = b->second;
        if (s.page != t.page) continue;
        // Two cells are apart when they part along x or along y. A sprite at x 2 with width 16 has
        // a cell ending at 2 + 16 + 2 = 20, so a neighbour to its right must start at 22 or later.
        const bool apart = s.x + s.w + pad <= t.x - pad || t.x + t.w + pad <= s.x - pad ||
                           s.y + s.h + pad <= t.y - pad || t.y + t.h + pad <= s.y - pad;
        EXPECT_TRUE(apart) << a->first << " and " << b->first << " overlap with their padding";
      }
      const SDL_Surface* page = colour[s.page].get();
      // SDL_LockSurface takes a non-const pointer, hence the cast; the pixels are just read.
      SDL_LockSurface(const_cast<SDL_Surface*>(page));
      // Extrusion: the column left of the sprite and the row above it copy its edge.
      for (int k = 1; k <= pad; ++k) {
        // Where a sprite lies closer to the page's edge than the padding, the columns beyond the
        // edge do not exist and are skipped.
        if (s.x - k >= 0) {
          // Samples the edge in steps: a height of 40 gives a step of 5 and 8 rows. max(1, ...)
          // keeps the step above 0 for sprites lower than 8 pixels, where the loop would not end.
          for (int y = s.y; y < s.y + s.h; y += std::max(1, s.h / 8))
            EXPECT_EQ(0, std::memcmp(Pixel(page, s.x - k, y), Pixel(page, s.x, y), 4)) << a->first;
        }
        if (s.y - k >= 0) {
          for (int x = s.x; x < s.x + s.w; x += std::max(1, s.w / 8))
            EXPECT_EQ(0, std::memcmp(Pixel(page, x, s.y - k), Pixel(page, x, s.y), 4)) << a->first;
        }
      }
      SDL_UnlockSurface(const_cast<SDL_Surface*>(page));
    }
    for (std::size_t p = 0; p < colour.size(); ++p) {
      const SDL_Surface* c = colour[p].get();
      const SDL_Surface* g = grey[p].get();
      for (int y = 0; y < c->h; y += 5) {
        for (int x = 0; x < c->w; x += 5) {
          const Uint8* cp = Pixel(c, x, y);
          const Uint8* gp = Pixel(g, x, y);
          ASSERT_EQ(gp[3], cp[3]) << index.atlas << " alpha at " << x << "," << y;
          ASSERT_TRUE(gp[0] == gp[1] && gp[1] == gp[2]) << index.atlas << " not grey at " << x << "," << y;
          // The Rec. 709 luminance weights, which add up to 1, so white gives 255.
          const double luma = 0.2126 * cp[0] + 0.7152 * cp[1] + 0.0722 * cp[2];
          // The half allows for rounding to a whole number: a luminance of 200.4 may be stored as
          // 200.
          ASSERT_GE(gp[0] + 0.5, luma) << index.atlas << " darker than luminance at " << x << "," << y;
          // Brighter pixels have little room left to rise, so they are held to the check above
          // alone. Below 200 the grey must be more than 5 higher: a luminance of 100 needs at
          // least 106, and black needs at least 6, even where it is transparent.
          if (luma < 200) {
            ASSERT_GT(gp[0], luma + 5) << index.atlas << " not lightened at " << x << "," << y;
          }
        }
      }
    }
  }
  EXPECT_GE(checkedAtlases, 1);
}

}  // namespace
}  // namespace lp
