/*
 * Shows, hides and localizes a view: OnShow and OnClose switch the object and the shown flag
 * together, while the texts to translate collect in a cache on a child object.
 */
#include "shell/UIBaseComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "shell/GameState.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"

namespace lp {

void UIBaseComponent::InitViewInfo() {
  // A view without this child keeps a null cache until LocalizeText makes one.
  GameObject* cache = gameObject()->Find("LanguageTextCache");
  languageTextCache = cache ? cache->GetComponent<LanguageTextCache>() : nullptr;
}

void UIBaseComponent::LocalizeText(GameObject* textObject) {
  Text* text = textObject ? textObject->GetComponent<Text>() : nullptr;
  if (!text) {
    Log::LogErr("没有可以本地化的文本: " + (textObject ? textObject->name() : std::string("null")));
    return;
  }
  if (!languageTextCache) {
    GameObject* holder = gameObject()->scene()->CreateObject("LanguageTextCache", gameObject());
    languageTextCache = holder->AddComponent<LanguageTextCache>();
  }
  languageTextCache->Add(text);
}

void UIBaseComponent::OnSetViewLanguage(const std::string& viewName) {
  // Skipped for a view that has no text cache or while no LanguageComponent is live.
  if (languageTextCache && LanguageComponent::Instan) LanguageComponent::Instan->SetViewLanguage(viewName, *languageTextCache);
}

void UIBaseComponent::OnShow() {
  gameObject()->SetActive(true);
  inShow_ = true;
}

void UIBaseComponent::OnClose() {
  gameObject()->SetActive(false);
  // Parking under Root takes the view off its layer; the next show puts it back.
  if (GameState::Root) gameObject()->SetParent(GameState::Root, false);
  inShow_ = false;
}

}  // namespace lp
