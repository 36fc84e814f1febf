#pragma once
// A parsed view key: Kind&Name&Layer.
#include <string>

namespace lp {

struct UIData {
  std::string HeadName = "UI";
  std::string FileName;  // Kind: the resource folder
  std::string ViewName;  // Name: the resource, and the language table's view name
  std::string Laye;      // Layer: the object the view is shown under
  bool NullData() const { return FileName.empty(); }
  // The prefab's resource path, "UI/View/UIMain_Panel".
  std::string ResourcePath() const { return HeadName + "/" + FileName + "/" + ViewName; }

  static UIData Parse(const std::string& key);
};

}  // namespace lp
