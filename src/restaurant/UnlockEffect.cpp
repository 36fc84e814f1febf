#include "restaurant/UnlockEffect.h"

#include "cooking/toolkit/ToolkitPool.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"

namespace lp {

void UnlockEffect::Show(GameObject* parent, std::function<void()> complete) {
  GameObject* effect = parent ? ToolkitPool::GetNewItem(kPath) : nullptr;
  if (!effect) {
    if (complete) complete();
    return;
  }
  effect->SetParent(parent, false);
  effect->SetLocalPosition({0, 0, kOffsetZ});
  effect->SetLocalScale({1, 1, 1});
  effect->SetLocalEulerAngles({0, 0, 0});
  effect->SetActive(true);
  std::weak_ptr<GameObject> weak = effect->weak();
  Sequence::Create()->AppendInterval(kLifetime)->AppendCallback([weak, complete] {
    if (auto e = weak.lock()) ToolkitPool::InputPool(e.get());
    if (complete) complete();
  });
}

}  // namespace lp
