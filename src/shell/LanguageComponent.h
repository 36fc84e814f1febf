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
// In prefabs the texts are given as paths from the view's root
// ({"type":"LanguageTextCache","texts":["Bg/txt_Title", ...]}), found on first use.
class LanguageTextCache : public Component {
 public:
  std::vector<Text*> Texts;
  std::vector<std::string> paths;
  // Finds the texts named by `paths` (once).
  void Resolve();
  // One more text to localize (kept once however often it is added).
  void Add(Text* text);

 private:
  bool resolved_ = false;
};

// Registers the game's own prefab component types.
void RegisterShellComponents();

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
