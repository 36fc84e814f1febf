#pragma once
// Base of every view. Life cycle, driven by UIComponent::Show and Close:
//   InitViewInfo   once, right after the component is created
//   then on every show: OnSetViewLanguage, OnShow (only when not shown), OnFresh
//   OnClose        hides the view and parks it under GameState::Root
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace lp {

class LanguageTextCache;

class UIBaseComponent : public Component {
 public:
  bool InShow() const { return inShow_; }
  LanguageTextCache* languageTextCache = nullptr;

  virtual void InitViewInfo();
  void OnSetViewLanguage(const std::string& viewName);
  // Puts the Text on `textObject` among this view's localized texts (its row
  // is "<view>&<object name>"), making the view's LanguageTextCache when it
  // has none. From the next show on it reads in the player's language.
  void LocalizeText(GameObject* textObject);
  virtual void OnShow();
  virtual void OnFresh() {}
  virtual void OnClose();
  virtual void OnDestory() {}
  // Marks the view as not shown without hiding it (the guide does this to the
  // counter so that its periodic checks stop while a hint is up).
  void MarkNotShown() { inShow_ = false; }
  // A view opened over this one takes the play while this one stays visible
  // under it: this one is no longer shown and stops what runs on its own.
  virtual void OnCovered() { MarkNotShown(); }


 private:
  bool inShow_ = false;
};

}  // namespace lp
