#pragma once
// Helpers shared by the shell tests: a plain stand-in view for screens the game
// may not ship yet, and the host calls recorded since a point in the test.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/UIBaseComponent.h"
#include "shell/UIComponent.h"
#include "support/TestSupport.h"

namespace lp::test {

// A view that only shows and hides.
struct PlainTestView : UIBaseComponent {};

inline std::string PlainViewJson(const std::string& name) {
  return R"({"name":")" + name + R"(","rect":{"stretch":true,"size":[0,0]},"components":[{"type":"Image","color":"#806040"}]})";
}

// Adds a stand-in prefab unless the game ships a real one (the overlay mirrors
// the shipped files as links, so writing over one would change the build).
inline void AddStandIn(std::map<std::string, std::string>& prefabs, const std::string& path,
                       const std::string& name) {
  if (!std::filesystem::exists(AssetsDir() + "/" + path + ".json")) prefabs[path] = PlainViewJson(name);
}

// How many recorded host calls since `from` equal `call` exactly.
inline int CountCalls(const std::vector<std::string>& calls, const std::string& call, size_t from = 0) {
  return static_cast<int>(std::count(calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end(), call));
}

}  // namespace lp::test
