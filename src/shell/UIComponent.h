#pragma once
// Creates, shows, finds and closes views by key. A view is made from its prefab
// on first show, kept for the process, placed under its layer object while
// shown and parked under GameState::Root when closed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "shell/UIBaseComponent.h"
#include "shell/UIData.h"

namespace lp {

class UIComponent : public Component {
 public:
  static UIComponent* Instan;
  void Awake() override;
  void OnDestroy() override;

  // Shows the view; T is the view's component class, attached on first show.
  template <typename T>
  GameObject* Show(const std::string& key) {
    return ShowWith(key, [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<T>(); });
  }
  // Shows a view whose component type is chosen by key (the view table).
  GameObject* ShowByKey(const std::string& key);
  void Close(const std::string& key, bool isCloseBtnClick);
  GameObject* Get(const std::string& key) const;
  template <typename T>
  T* GetView(const std::string& key) const {
    GameObject* o = Get(key);
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::vector<GameObject*> GetAll() const;
  GameObject* CreateView(const std::string& key);
  void SetViewLayerAndPostion(GameObject* view, GameObject* parent);
  bool IsShown(const std::string& key) const;
  // Keys of the views shown right now, in AllView order.
  std::vector<std::string> ShownViews() const;

  // The component class of each view key, for ShowByKey (registered by the game).
  using ViewFactory = std::function<UIBaseComponent*(GameObject&)>;
  static void RegisterView(const std::string& key, ViewFactory factory);
  // True when the game has a view component for the key (ShowByKey can show it).
  static bool IsRegistered(const std::string& key);

 private:
  GameObject* ShowWith(const std::string& key, const ViewFactory& attach);
  std::map<std::string, GameObject::Ptr> allView;
  std::map<std::string, UIData> uidatas;
};

}  // namespace lp
