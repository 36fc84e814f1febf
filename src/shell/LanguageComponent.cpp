#include "shell/LanguageComponent.h"

#include "data/ReadExcelHelper.h"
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

void LanguageComponent::SetViewLanguage(const std::string& viewName, LanguageTextCache& cache) {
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
