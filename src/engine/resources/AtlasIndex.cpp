/*
 * Turns an atlas's JSON text into page and sprite records, checking page numbers and rectangles
 * before other code relies on them. Load reads the file and hands the text to Parse, which reads
 * the pages first because each sprite is checked against the size of its page. A fault in the page
 * list voids the whole index, while a fault in one sprite costs only that sprite. Problems travel
 * as return values and end in the log, not as exceptions.
 */
#include "engine/resources/AtlasIndex.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace lp {
namespace {

using Json = nlohmann::json;

// Only JSON integers pass: 16 is accepted, 16.0 and "16" are not. On false, `out` keeps its old
// value.
bool ReadInt(const Json& j, const char* key, int& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

// An absent or non-string "gray" is no error and leaves grayFile empty. On false the page may be
// half filled, so the caller has to drop it.
bool ParsePage(const Json& j, AtlasPage& page) {
  if (!j.is_object()) return false;
  const auto file = j.find("file");
  if (file == j.end() || !file->is_string() || file->get<std::string>().empty()) return false;
  page.file = file->get<std::string>();
  if (const auto gray = j.find("gray"); gray != j.end() && gray->is_string()) page.grayFile = gray->get<std::string>();
  return ReadInt(j, "width", page.width) && ReadInt(j, "height", page.height) && page.width > 0 && page.height > 0;
}

// Fills `out` from a JSON array of exactly `n` numbers.
bool ReadFloats(const Json& j, float* out, std::size_t n) {
  // The target may be partly written on failure: [4, 4, "x", 4] stores two values before it
  // returns false.
  if (!j.is_array() || j.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// Empty string when the entry is usable, else why not.
std::string ParseSprite(const Json& j, const std::vector<AtlasPage>& pages, AtlasSprite& s) {
  if (!j.is_object()) return "not an object";
  if (!ReadInt(j, "page", s.page) || !ReadInt(j, "x", s.x) || !ReadInt(j, "y", s.y) || !ReadInt(j, "w", s.w) ||
      !ReadInt(j, "h", s.h))
    return "page, x, y, w and h must be integers";
  // Has to come before pages[s.page] is read; with one page, only 0 passes.
  if (s.page < 0 || s.page >= static_cast<int>(pages.size())) return fmt::format("page {} does not exist", s.page);
  const AtlasPage& page = pages[s.page];
  // A rectangle may touch the page's far edge: on a page 68 wide, x 52 with w 16 ends at 68 and
  // passes, while x 53 ends at 69 and fails.
  if (s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > page.width || s.y + s.h > page.height)
    return fmt::format("rectangle {},{} {}x{} is outside its {}x{} page", s.x, s.y, s.w, s.h, page.width, page.height);
  // Without a border the zero defaults stay, but one that is present and malformed rejects the
  // sprite. The pivot below follows the same rule.
  if (const auto border = j.find("border"); border != j.end()) {
    if (!ReadFloats(*border, s.border, 4)) return "border must be 4 numbers";
    s.hasBorder = true;
  }
  if (const auto pivot = j.find("pivot"); pivot != j.end()) {
    float p[2];
    if (!ReadFloats(*pivot, p, 2)) return "pivot must be 2 numbers";
    s.pivot = {p[0], p[1]};
    s.hasPivot = true;
  }
  return {};
}

}  // namespace

// The pointer refers into the index's own map, so it must not outlive the index.
const AtlasSprite* AtlasIndex::Find(std::string_view name) const {
  const auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : &it->second;
}

AtlasIndex AtlasIndex::Parse(std::string_view text, std::string_view source) {
  // With exceptions off, bad syntax gives a discarded value, which the next test catches.
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::Error("Atlas index {}: not a JSON object; no sprites loaded from it", source);
    return {};
  }
  AtlasIndex index;
  if (const auto atlas = doc.find("atlas"); atlas != doc.end() && atlas->is_string()) index.atlas = atlas->get<std::string>();
  const auto pages = doc.find("pages");
  if (pages == doc.end() || !pages->is_array() || pages->empty()) {
    log::Error("Atlas index {}: no \"pages\" list; no sprites loaded from it", source);
    return {};
  }
  // Sprites name their page by position in this list, so skipping a bad page would shift those
  // after it.
  for (const Json& p : *pages) {
    AtlasPage page;
    if (!ParsePage(p, page)) {
      log::Error("Atlas index {}: a page needs \"file\", \"width\" and \"height\"; no sprites loaded from it", source);
      return {};
    }
    index.pages.push_back(std::move(page));
  }
  const auto sprites = doc.find("sprites");
  if (sprites == doc.end() || !sprites->is_object()) {
    log::Error("Atlas index {}: no \"sprites\" object; no sprites loaded from it", source);
    return {};
  }
  for (const auto& [name, entry] : sprites->items()) {
    AtlasSprite sprite;
    if (const std::string why = ParseSprite(entry, index.pages, sprite); !why.empty()) {
      log::Warn("Atlas index {}: sprite \"{}\" skipped: {}", source, name, why);
      continue;
    }
    index.sprites.emplace(name, sprite);
  }
  return index;
}

AtlasIndex AtlasIndex::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    log::Error("Atlas index {}: cannot be read; no sprites loaded from it", path);
    return {};
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  // An empty file gets this far and is reported by Parse as not a JSON object.
  return Parse(buffer.str(), path);
}

}  // namespace lp
