/*
 * Picks the language and fills text objects and messages from ShellTables::Current.
 * SetViewLanguage first has the view's LanguageTextCache turn its prefab paths into Text pointers,
 * then looks each one up by view name and object name. Without tables or a matching row the result
 * is an empty string.
 */
#include "shell/LanguageComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "shell/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/GameConst.h"
#include "shell/ShellTables.h"

namespace lp {

LanguageComponent* LanguageComponent::Instan = nullptr;
std::string LanguageComponent::multilingualDataStr;
std::string LanguageComponent::DeviceLanguage = "English";

int LanguageComponent::GetCurrentLanguageType(const std::string& device) {
  if (GameConst::Is_OnLine_Chinese()) return static_cast<int>(LanguageType::Chinese);
  bool chinese = device == "ChineseSimplified" || device == "ChineseTraditional" || device == "Chinese";
  return static_cast<int>(chinese ? LanguageType::Chinese : LanguageType::English);
}

void LanguageComponent::Awake() { Instan = this; }

void LanguageComponent::OnDestroy() {
  // A newer component may have taken Instan already, so only the current holder clears it.
  if (Instan == this) Instan = nullptr;
}

void LanguageTextCache::Resolve() {
  if (resolved_) return;
  // Set before the search, so a path that finds nothing is logged once and not tried again.
  resolved_ = true;
  // Paths start at the view, which is the cache's parent; a cache without a parent searches from
  // its own object.
  GameObject* root = gameObject()->parent() ? gameObject()->parent() : gameObject();
  for (auto& path : paths) {
    GameObject* o = root->Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    if (t) Texts.push_back(t);
    else Log::LogErr("LanguageTextCache 找不到文本: " + path);
  }
}

void RegisterShellComponents() {
  RegisterComponentType("LanguageTextCache", [](GameObject& o, const nlohmann::json& p) {
    auto* cache = o.AddComponent<LanguageTextCache>();
    // A missing or mistyped list leaves paths empty, and entries that are not strings are skipped.
    if (p.contains("texts") && p["texts"].is_array())
      for (auto& t : p["texts"])
        if (t.is_string()) cache->paths.push_back(t.get<std::string>());
  });
}

void LanguageTextCache::Add(Text* text) {
  // Resolving first lets the duplicate check see the texts named in paths; a later Resolve would
  // append them without checking.
  Resolve();
  if (text && std::find(Texts.begin(), Texts.end(), text) == Texts.end()) Texts.push_back(text);
}

void LanguageComponent::SetViewLanguage(const std::string& viewName, LanguageTextCache& cache) {
  cache.Resolve();
  const ShellTables* tables = ShellTables::Current;
  for (Text* text : cache.Texts) {
    if (!text) continue;
    viewNameStr = viewName + "&" + text->gameObject()->name();
    const std::string* found = tables ? tables->ViewText(viewNameStr, GameConst::IsChinese()) : nullptr;
    text->text = found ? *found : "";
  }
}

std::string LanguageComponent::GetMultilingual(int errcode) {
  const ShellTables* tables = ShellTables::Current;
  const std::string* found = tables ? tables->MessageText(errcode, GameConst::IsChinese()) : nullptr;
  multilingualDataStr = found ? *found : "";
  return multilingualDataStr;
}

}  // namespace lp
