#pragma once
// Chinese and English texts: view texts from the language table (keyed by view
// name and text object name) and messages from the message table (by code).
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lp {

class Text;

// On a view's child "LanguageTextCache": the text objects to localize, each
// named after the second half of its language-table key.
class LanguageTextCache : public Component {
 public:
  std::vector<Text*> Texts;
};

class LanguageComponent : public Component {
 public:
  static LanguageComponent* Instan;
  std::string viewNameStr;
  static std::string multilingualDataStr;

  void Awake() override;
  void OnDestroy() override;

  // Chinese on the Chinese line; on the Google line from the device language.
  static int GetCurrentLanguageType(const std::string& deviceLanguage);
  void SetViewLanguage(const std::string& viewName, LanguageTextCache& cache);
  static std::string GetMultilingual(int errcode);

  // The device's system language name ("ChineseSimplified", "English", ...).
  static std::string DeviceLanguage;
};

}  // namespace lp
