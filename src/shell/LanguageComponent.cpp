#include "shell/LanguageComponent.h"

#include <nlohmann/json.hpp>

#include "data/ReadExcelHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "shell/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "player/SaveGameDataHelper.h"
#include "shell/GameConst.h"

namespace lp {

LanguageComponent* LanguageComponent::Instan = nullptr;
std::string LanguageComponent::multilingualDataStr;
std::string LanguageComponent::DeviceLanguage = "English";

int LanguageComponent::GetCurrentLanguageType(const std::string& device) {
  if (GameConst::Is_OnLine_Chinese()) return static_cast<int>(LanguageType::Chinese);
  bool chinese = device == "ChineseSimplified" || device == "ChineseTraditional" || device == "Chinese";
  return static_cast<int>(chinese ? LanguageType::Chinese : LanguageType::English);
}

void LanguageComponent::Awake() {
  SaveGameDataHelper::SaveGameLaguageType(GetCurrentLanguageType(DeviceLanguage));
  Instan = this;
}

void LanguageComponent::OnDestroy() {
  if (Instan == this) Instan = nullptr;
}

void LanguageTextCache::Resolve() {
  if (resolved_) return;
  resolved_ = true;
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
    if (p.contains("texts") && p["texts"].is_array())
      for (auto& t : p["texts"])
        if (t.is_string()) cache->paths.push_back(t.get<std::string>());
  });
}

void LanguageComponent::SetViewLanguage(const std::string& viewName, LanguageTextCache& cache) {
  cache.Resolve();
  auto* tables = ReadExcelHelper::Instacne;
  for (Text* text : cache.Texts) {
    if (!text) continue;
    viewNameStr = viewName + "&" + text->gameObject()->name();
    const LanguageData* row = tables ? tables->GetLanguageDataByName(viewNameStr) : nullptr;
    text->text = !row ? "" : (GameConst::IsChinese() ? row->CN : row->EN);
  }
}

std::string LanguageComponent::GetMultilingual(int errcode) {
  auto* tables = ReadExcelHelper::Instacne;
  const MultilingualData* row = tables ? tables->GetMultilingualDataById(errcode) : nullptr;
  multilingualDataStr = !row ? "" : (GameConst::IsChinese() ? row->CN : row->EN);
  return multilingualDataStr;
}

}  // namespace lp
