/*
 * Pulls two optional sprite settings out of an SVG by searching its text, without an XML parser.
 * ReadSvgMeta loads the whole file, RootTag cuts out the root start tag, TagAttribute finds a
 * value in that tag and Numbers splits it into floats. A setting reaches the caller's SvgMeta only
 * when its value has the right count of clean numbers.
 */
#include "SvgMeta.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace atlaspack {
namespace {

// The text of the root <svg ...> start tag, skipping the XML declaration,
// comments and a doctype.
std::optional<std::string> RootTag(const std::string& text) {
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string::npos) {
    // Comments are tested before the general "<!" case because they may contain '>' and end only
    // at "-->".
    if (text.compare(pos, 4, "<!--") == 0) {
      pos = text.find("-->", pos);
      if (pos == std::string::npos) return std::nullopt;
      continue;
    }
    if (text.compare(pos, 2, "<?") == 0 || text.compare(pos, 2, "<!") == 0) {
      pos = text.find('>', pos);
      if (pos == std::string::npos) return std::nullopt;
      continue;
    }
    const std::size_t end = text.find('>', pos);
    if (end == std::string::npos) return std::nullopt;
    std::string tag = text.substr(pos, end - pos + 1);
    // The first element decides: any other root gives nullopt. Reading tag[4] is in range because
    // a tag that starts with "<svg" also holds its closing '>'.
    if (tag.compare(0, 4, "<svg") != 0 || !(std::isspace(static_cast<unsigned char>(tag[4])) || tag[4] == '>'))
      return std::nullopt;
    return tag;
  }
  return std::nullopt;
}

// Commas count as spaces, so "4,8" and "4 8" are the same. A word such as "3px" still adds 3 but
// clears `ok`, so callers must test `ok` as well as the size; an empty value gives no numbers with
// `ok` true.
std::vector<float> Numbers(const std::string& value, bool& ok) {
  std::vector<float> out;
  std::string cleaned = value;
  for (char& c : cleaned)
    if (c == ',') c = ' ';
  std::istringstream in(cleaned);
  std::string word;
  ok = true;
  while (in >> word) {
    try {
      std::size_t used = 0;
      out.push_back(std::stof(word, &used));
      if (used != word.size()) ok = false;
    } catch (...) {
      ok = false;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> TagAttribute(const std::string& tag, const std::string& name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    // Needs whitespace before the name, so a longer attribute that merely ends in `name` does not
    // match.
    const bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    std::size_t p = pos + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const std::size_t close = tag.find(tag[p], p + 1);
        // Only the quote character that opened the value closes it, so the other kind may appear
        // inside.
        if (close != std::string::npos) return tag.substr(p + 1, close - p - 1);
      }
      return std::nullopt;
    }
    pos += name.size();
  }
  return std::nullopt;
}

bool ReadSvgMeta(const std::string& path, SvgMeta& meta, std::string& error, std::string& warning) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  const auto tag = RootTag(buffer.str());
  if (!tag) {
    error = path + ": no <svg> root element";
    return false;
  }
  if (const auto border = TagAttribute(*tag, "data-border")) {
    bool ok = false;
    const auto n = Numbers(*border, ok);
    if (ok && (n.size() == 1 || n.size() == 4)) {
      // A single "4" becomes 4 4 4 4; two or three values fail the size test and end in the
      // warning.
      for (int i = 0; i < 4; ++i) meta.border[i] = n.size() == 1 ? n[0] : n[i];
      meta.hasBorder = true;
    } else {
      // Appended rather than assigned, so a bad border and a bad pivot are both reported.
      warning += path + ": data-border \"" + *border + "\" is not 1 or 4 numbers (l b r t); ignored. ";
    }
  }
  if (const auto pivot = TagAttribute(*tag, "data-pivot")) {
    bool ok = false;
    const auto n = Numbers(*pivot, ok);
    if (ok && n.size() == 2) {
      meta.pivot[0] = n[0];
      meta.pivot[1] = n[1];
      meta.hasPivot = true;
    } else {
      warning += path + ": data-pivot \"" + *pivot + "\" is not 2 numbers (x y); ignored. ";
    }
  }
  return true;
}

}  // namespace atlaspack
