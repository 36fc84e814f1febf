#pragma once
// Registers the component class that a view key's prefab root gets when the
// view manager first loads it. Each group of views has its own registration
// file beside this one; RegisterGameViews calls them all.
#include <string>

#include "engine/scene/GameObject.h"
#include "shell/UIComponent.h"

namespace lp::app {

template <typename T>
void RegisterView(const std::string& key) {
  UIComponent::RegisterView(key, [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<T>(); });
}

void RegisterShopViews();        // shop with the sign-in calendar, free food popup
void RegisterRewardViews();      // receive-gold popup, lucky turntable
void RegisterSavingPotViews();   // saving pot and its explanation page
void RegisterSettingsViews();    // settings popup
void RegisterInfoViews();        // about, rating, notice screen, share popup

}  // namespace lp::app
