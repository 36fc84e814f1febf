/*
 * Creates views on first request, keeps them for reuse and shows or hides them by key. ShowByKey
 * finds the registered factory and ShowWith does the work: create and initialise if needed, attach
 * to the layer, run the view's show steps, then report to ViewControlComponent. Awake must run
 * first, since it puts the accepted keys in allView. Closing a view keeps the instance, so the
 * next show skips creation and InitViewInfo.
 */
#include "shell/UIComponent.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "shell/GameError.h"
#include "shell/GameState.h"
#include "shell/Log.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"

namespace lp {

UIComponent* UIComponent::Instan = nullptr;

namespace {
// A function-local static is built on first use, so views can register during static
// initialisation whatever the order of the source files.
std::map<std::string, UIComponent::ViewFactory>& Factories() {
  static std::map<std::string, UIComponent::ViewFactory> f;
  return f;
}
constexpr int kUILayer = 5;
}  // namespace

void UIComponent::RegisterView(const std::string& key, ViewFactory factory) { Factories()[key] = std::move(factory); }

bool UIComponent::IsRegistered(const std::string& key) { return Factories().count(key) > 0; }

void UIComponent::Awake() {
  Instan = this;
  for (auto& key : UIType::AllView()) allView[key] = nullptr;
}

void UIComponent::OnDestroy() {
  if (Instan == this) Instan = nullptr;
}

GameObject* UIComponent::ShowByKey(const std::string& key) {
  auto it = Factories().find(key);
  if (it == Factories().end()) throw GameError("不包含指定的ui类型: " + key);
  return ShowWith(key, it->second);
}

GameObject* UIComponent::ShowWith(const std::string& key, const ViewFactory& attach) {
  if (key.empty()) throw GameError("UI界面为空");
  auto it = allView.find(key);
  if (it == allView.end()) throw GameError("不包含指定的ui类型");
  if (!it->second) {
    GameObject* view = CreateView(key);
    if (view) {
      UIBaseComponent* component = attach(*view);
      // Stored before InitViewInfo, so a lookup by key from there already finds the view.
      it->second = view->shared();
      component->InitViewInfo();
    }
  }
  GameObject* view = it->second.get();
  // Null here means the key's data was empty; nothing was stored, so a later request tries again.
  if (!view) throw GameError("UI界面创建失败: " + key);
  const UIData& data = uidatas[key];
  GameObject* layer = Scene::Current() ? Scene::Current()->FindByName(data.Laye) : nullptr;
  SetViewLayerAndPostion(view, layer);
  if (auto* base = view->GetComponent<UIBaseComponent>()) {
    base->OnSetViewLanguage(data.ViewName);
    // A view still shown gets only the language step and OnFresh again; one marked not shown while
    // covered gets OnShow too.
    if (!base->InShow()) base->OnShow();
    base->OnFresh();
  }
  if (ViewControlComponent::Instan) ViewControlComponent::Instan->AddView(key);
  return view;
}

GameObject* UIComponent::CreateView(const std::string& key) {
  UIData data = UIData::Parse(key);
  if (data.NullData()) return nullptr;
  uidatas[key] = data;
  GameObject::Ptr instance = Resources::Get().Instantiate(data.ResourcePath());
  if (!instance) throw GameError("加载界面资源失败: " + data.ResourcePath());
  instance->SetLayer(kUILayer);
  Scene* scene = gameObject()->scene() ? gameObject()->scene() : Scene::Current();
  return scene->Adopt(instance, GameState::Root);
}

void UIComponent::SetViewLayerAndPostion(GameObject* view, GameObject* parent) {
  view->SetParent(parent, false);
  view->SetLocalScale({1, 1, 1});
  // A stretched view covers its whole layer.
  view->SetOffsetMin({0, 0});
  view->SetOffsetMax({0, 0});
}

void UIComponent::Close(const std::string& key, bool isCloseBtnClick) {
  auto it = allView.find(key);
  if (it == allView.end() || !it->second) return;  // never created: nothing to close
  if (auto* base = it->second->GetComponent<UIBaseComponent>()) base->OnClose();
  // With isCloseBtnClick false the view is hidden without telling ViewControlComponent.
  if (isCloseBtnClick && ViewControlComponent::Instan) ViewControlComponent::Instan->RemoveView(key);
}

// An unknown key throws, while a known view not yet created gives nullptr.
GameObject* UIComponent::Get(const std::string& key) const {
  auto it = allView.find(key);
  if (it == allView.end()) throw GameError("获取指定的ui类型不存在： " + key);
  return it->second.get();
}

std::vector<GameObject*> UIComponent::GetAll() const {
  std::vector<GameObject*> out;
  // Views not yet created are included as nullptr.
  for (auto& [k, v] : allView) out.push_back(v.get());
  return out;
}

bool UIComponent::IsShown(const std::string& key) const {
  auto it = allView.find(key);
  if (it == allView.end() || !it->second) return false;
  auto* base = it->second->GetComponent<UIBaseComponent>();
  return base && base->InShow();
}

std::vector<std::string> UIComponent::ShownViews() const {
  std::vector<std::string> out;
  // The result follows the order of AllView; a view that is visible but marked not shown is left
  // out.
  for (auto& key : UIType::AllView())
    if (IsShown(key)) out.push_back(key);
  return out;
}

}  // namespace lp
