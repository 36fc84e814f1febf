/*
 * Maps resource paths to files under one root folder and builds GameObject trees from the prefab
 * JSON found there. Instantiate gets the parsed prefab from LoadPrefab, which reads through
 * LoadText and caches the result, and then Build walks the tree with ApplyNode. ApplyNode calls
 * itself for children and goes back to LoadPrefab for nested prefabs. SetRoot has to run before
 * any lookup, since the paths are joined to root_. Missing files come back as empty results, and
 * prefab problems are logged.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

#ifndef LP_ASSETS_FROM_BIN
// Relative to the binary's folder; an absolute value works too, because joining an absolute path
// replaces the left side.
#define LP_ASSETS_FROM_BIN "../share/lanternpantry/assets"
#endif

namespace lp {
namespace fs = std::filesystem;

namespace {
// Counts every level of children, plain ones as well as prefab references, from 0 at the root.
constexpr int kMaxPrefabDepth = 16;  // nested prefab references

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Anything but an array of two or more gives the fallback, so a missing key, passed in as null,
// keeps the current value. A non-number inside the array throws.
Vec2 ReadVec2(const nlohmann::json& j, Vec2 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

// Two numbers are enough: "scale": [2, 2] sets x and y and takes z from the fallback.
Vec3 ReadVec3(const nlohmann::json& j, Vec3 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}
}  // namespace

// Never destroyed: an engine of static lifetime still unloads through it at exit.
Resources& Resources::Get() {
  static auto* instance = new Resources;
  return *instance;
}

std::string Resources::LocateAssets() {
  // The override is returned as it is, without checking that the folder exists.
  if (const char* env = std::getenv("LP_ASSETS")) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // For /opt/game/bin/app this tries /opt/game/bin/assets, then /opt/game/assets, then the
  // LP_ASSETS_FROM_BIN folder. If none is a directory, or the link cannot be read, the working
  // folder's "assets" is returned unchecked.
  if (!ec) {
    fs::path dir = exe.parent_path();
    // The build tree keeps them beside the binary; an installed game where the
    // install put them (share/lanternpantry/assets from bin/ by default).
    for (fs::path candidate : {dir / "assets", dir.parent_path() / "assets", dir / LP_ASSETS_FROM_BIN}) {
      if (fs::is_directory(candidate, ec)) return candidate.string();
    }
  }
  return (fs::current_path(ec) / "assets").string();
}

void Resources::SetRoot(std::string root) {
  root_ = std::move(root);
  // The cached prefabs belong to the old root. Pointers handed out by LoadPrefab end here.
  prefabs_.clear();
}

std::string Resources::FullPath(std::string_view relative) const {
  return (fs::path(root_) / fs::path(std::string(relative))).string();
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  // Resource paths never climb out of the assets folder.
  if (path.find("..") != std::string_view::npos) return std::nullopt;
  // The extension is appended, not swapped, so "a.b" looks for "a.b.json". The first regular file
  // found wins, and the empty entry lets a path that already has its extension work.
  for (const char* ext : {".json", ".txt", ""}) {
    fs::path p = fs::path(root_) / (std::string(path) + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return ReadFile(p);
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
  for (const char* ext : {".json", ".txt", ""}) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(root_) / (std::string(path) + ext), ec)) return true;
  }
  return false;
}

// Failures are cached too, as null entries, so a missing or malformed prefab is not read again
// until SetRoot or ClearCache empties the map. Each JSON tree has its own allocation, so returned
// pointers survive later insertions; ApplyNode needs this, as it loads nested prefabs while still
// walking their parent.
const nlohmann::json* Resources::LoadPrefab(std::string_view path) {
  auto it = prefabs_.find(path);
  if (it != prefabs_.end()) return it->second.get();
  auto text = LoadText(path);
  std::unique_ptr<nlohmann::json> parsed;
  if (text) {
    try {
      parsed = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
      if (!parsed->is_object()) {
        log::Error("prefab {}: the top level is not an object", path);
        parsed.reset();
      }
    } catch (const std::exception& e) {
      log::Error("prefab {}: {}", path, e.what());
    }
  }
  const nlohmann::json* raw = parsed.get();
  prefabs_.emplace(std::string(path), std::move(parsed));
  return raw;
}

GameObject::Ptr Resources::Instantiate(std::string_view path) {
  const nlohmann::json* prefab = LoadPrefab(path);
  if (!prefab) {
    log::Error("no prefab at {}", path);
    return nullptr;
  }
  // Takes the part after the last slash: "UI/View/UIMain_Panel" gives "UIMain_Panel". It is used
  // only when the prefab has no "name" of its own.
  std::string base = std::string(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  auto object = Build(*prefab);
  object->SetName(prefab->value("name", base) + "(Clone)");
  return object;
}

GameObject::Ptr Resources::Build(const nlohmann::json& node) {
  auto object = GameObject::Create(node.value("name", "GameObject"));
  ApplyNode(*object, node, 0);
  return object;
}

// Fields that are absent keep the object's values, which lets a node that refers to a prefab
// override just part of its rectangle. A wrongly typed value throws, and the fields set before it
// stay set.
void ApplyRectJson(GameObject& o, const nlohmann::json& r) {
  if (!r.is_object()) return;
  o.SetAnchors(ReadVec2(r.value("anchorMin", nlohmann::json()), o.anchorMin()),
               ReadVec2(r.value("anchorMax", nlohmann::json()), o.anchorMax()));
  // Runs after the anchors are read, so "stretch" wins over anchorMin and anchorMax.
  if (r.contains("stretch") && r["stretch"].get<bool>()) o.SetAnchors({0, 0}, {1, 1});
  o.SetPivot(ReadVec2(r.value("pivot", nlohmann::json()), o.pivot()));
  o.SetSizeDelta(ReadVec2(r.value("size", nlohmann::json()), o.sizeDelta()));
  // The z fallback is 0, not the object's current z, so a two-number pos puts the object at z 0.
  Vec3 pos = ReadVec3(r.value("pos", nlohmann::json()), {o.anchoredPosition(), 0});
  o.SetAnchoredPosition(pos.xy());
  // Reads x and y back after the anchored position is set, so that only z changes.
  o.SetLocalPosition({o.localPosition().x, o.localPosition().y, pos.z});
  if (r.contains("offsetMin")) o.SetOffsetMin(ReadVec2(r["offsetMin"], {}));
  if (r.contains("offsetMax")) o.SetOffsetMax(ReadVec2(r["offsetMax"], {}));
  o.SetLocalEulerAngles(ReadVec3(r.value("rot", nlohmann::json()), o.localEulerAngles()));
  o.SetLocalScale(ReadVec3(r.value("scale", nlohmann::json()), o.localScale()));
}

void Resources::ApplyNode(GameObject& object, const nlohmann::json& node, int depth) {
  // Stops a prefab that contains itself. An object at depth 17 is still created and parented, but
  // stays bare except for its name.
  if (depth > kMaxPrefabDepth) {
    log::Error("prefab nesting deeper than {} at {}", kMaxPrefabDepth, object.name());
    return;
  }
  // An exception skips the rest of tag, layer and rect; children and components are still built.
  try {
    if (node.contains("tag")) object.SetTag(node["tag"].get<std::string>());
    if (node.contains("layer")) object.SetLayer(node["layer"].get<int>());
    if (node.contains("rect")) ApplyRectJson(object, node["rect"]);
  } catch (const std::exception& e) {
    log::Warn("prefab node {}: {}", object.name(), e.what());
  }
  // Children first, so components see their children when they are added.
  if (auto it = node.find("children"); it != node.end() && it->is_array()) {
    for (auto& childNode : *it) {
      GameObject::Ptr child;
      if (childNode.contains("prefab")) {
        const nlohmann::json* ref = LoadPrefab(childNode["prefab"].get<std::string>());
        if (!ref) {
          log::Error("prefab {}: missing nested prefab {}", object.name(), childNode["prefab"].dump());
          continue;
        }
        // The referring node's name comes first, then the prefab's. The prefab is applied in full
        // before the referring node, so the latter's values win and its children and components
        // are added to those already there.
        child = GameObject::Create(childNode.value("name", ref->value("name", "GameObject")));
        ApplyNode(*child, *ref, depth + 1);
        ApplyNode(*child, childNode, depth + 1);  // overrides: rect, tag, extra children and components
      } else {
        child = GameObject::Create(childNode.value("name", "GameObject"));
        ApplyNode(*child, childNode, depth + 1);
      }
      child->SetParent(&object, false);
    }
  }
  if (auto it = node.find("components"); it != node.end() && it->is_array())
    for (auto& c : *it) AddComponentFromJson(object, c);
  // Applied once children and components are in place; a non-boolean value is ignored.
  if (node.contains("active") && node["active"].is_boolean()) object.SetActive(node["active"].get<bool>());
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) const {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path dir = fs::path(root_) / std::string(folder);
  // A missing folder sets ec and yields no entries, so the result is empty. Subfolders are not
  // searched.
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    out.push_back(std::string(folder) + "/" + entry.path().stem().string());
  }
  // Directory order is unspecified, so sorting keeps the result the same on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace lp
