#pragma once
// The assets folder and everything loaded from it by resource path: text
// resources ("ExcelDatas/T_Menu"), prefab files ("UI/View/UIMain_Panel", JSON
// object trees with their components) and whole prefab folders.
//
// A resource path has no extension; the file is <root>/<path>.json (or .txt).
// Prefab instances are named after the prefab with the suffix "(Clone)".
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace lp {

class Resources {
 public:
  // The process-wide instance (the game has one assets folder).
  static Resources& Get();

  // Finds the assets folder beside the running binary (build tree) or in the
  // install tree (<prefix>/share/lanternpantry/assets); LP_ASSETS overrides.
  static std::string LocateAssets();
  void SetRoot(std::string root);
  const std::string& root() const { return root_; }
  std::string FullPath(std::string_view relative) const;

  // Text resource by path without extension; none when missing.
  std::optional<std::string> LoadText(std::string_view path) const;
  bool Exists(std::string_view path) const;

  // Parsed prefab (cached for the process); nullptr when missing or malformed.
  const nlohmann::json* LoadPrefab(std::string_view path);
  // A new object tree from the prefab, named "<name>(Clone)"; nullptr when missing.
  GameObject::Ptr Instantiate(std::string_view path);
  // Builds an object tree from prefab JSON (nested {"prefab": path} children allowed).
  GameObject::Ptr Build(const nlohmann::json& node);
  // Resource paths of every prefab in a folder ("SkeletonData/Customers"), sorted.
  std::vector<std::string> ListFolder(std::string_view folder) const;

  void ClearCache() { prefabs_.clear(); }

 private:
  void ApplyNode(GameObject& object, const nlohmann::json& node, int depth);
  std::string root_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> prefabs_;
};

// Reads the rectangle and transform fields of a prefab node into an object.
void ApplyRectJson(GameObject& object, const nlohmann::json& rect);

}  // namespace lp
