#pragma once
// Particle effects from the pool. An effect is a prefab "Effect/<name>" made of
// ParticleSystem components (its own and its children's). A one-shot effect goes
// back to the pool `lifetime` seconds after it is shown and then calls its
// completion; a looping one stays until its owner hides it or gives it back.
// Mini-games keep their effects in named sets (a map by path or a list) so the
// same instance is shown again instead of a new one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lp {

class GameObject;
class ParticleSystem;

// Resource paths of the particle effects.
struct EffectType {
  static inline const std::string Effect_Jianshui = "Effect/effect_jianshui";
  static inline const std::string Effect_Jiesuo = "Effect/effect_jiesuo";
  static inline const std::string Effect_Star = "Effect/effect_star";
  static inline const std::string Effect_Youpao = "Effect/effect_youpao";
  static inline const std::string Effect_ReYou = "Effect/effect_youpao_Bowl";
  static inline const std::string Effect_Youyan = "Effect/effect_youyan";
  static inline const std::string Effect_Zhengqi = "Effect/effect_zhengqi";
  static inline const std::string Effect_Shuipao = "Effect/effect_shuipao";
  static inline const std::string Effect_ManguoJiang_InBlender = "Effect/effect_yeti_manguojiang_InBlender";
};

class EffectComponent : public Component {
 public:
  using Action = std::function<void()>;
  using EffectDic = std::map<std::string, GameObject*>;
  using EffectList = std::vector<GameObject*>;
  // Draw depth callers give effects so they sit in front of the interface.
  static constexpr float kFrontZ = -50;

  static EffectComponent* Instan;
  void Awake() override;
  void OnDestroy() override;

  // Shows the effect at `path` under `parent` at local (0, 0, offsetZ), scaled by
  // `size`. Returns it, or nullptr (after calling `complete`) when it cannot be
  // made. `lifetime` in seconds applies to one-shot effects only.
  GameObject* ShowEffect(const std::string& path, GameObject* parent, float lifetime, Action complete = nullptr,
                         float size = 1, float offsetZ = kFrontZ, bool isPlaySound = true);
  // The set's effect for `path` shown again, or a new one stored under it.
  // A missing set is a GameError.
  GameObject* ShowEffect_ByDic(EffectDic* dic, const std::string& path, GameObject* parent, float size = 1,
                               float lifetime = 0, Action complete = nullptr);
  GameObject* ShowEffect_ByList(EffectList* list, const std::string& path, GameObject* parent, float size = 1,
                                float lifetime = 0, Action complete = nullptr);
  // Hides the set's effect for `path` (it stays in the set, placed as it was).
  void HidleEffect(EffectDic* dic, const std::string& path);
  void HidleEffect(EffectList* list, const std::string& path);
  // Gives the effect, or every effect of the set, back to the pool; sets are emptied.
  void InputPool(GameObject* effect);
  void InputPool(EffectList* list);
  void InputPool(EffectDic* dic);

  // Of the last effect shown.
  std::vector<ParticleSystem*> particleSystems;
  bool isLoop = false;
  std::vector<float> values;  // scratch

 private:
  struct PendingReturn {
    std::weak_ptr<GameObject> effect;
    unsigned long long showId;  // which showing of the instance this return belongs to
    double due;                 // scene time, s
    Action complete;
  };
  void ReturnDueEffects();
  double Now() const;
  // Each showing of an instance gets a new id, so a return scheduled for an
  // earlier showing leaves a later one (the instance was given back and taken
  // again meanwhile) alone; its completion still runs.
  std::map<const GameObject*, unsigned long long> showIds_;
  unsigned long long nextShowId_ = 1;
  std::vector<PendingReturn> pending_;
  std::vector<PendingReturn> due_;  // kept between calls for its capacity
};

}  // namespace lp
