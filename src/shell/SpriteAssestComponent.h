#pragma once
// The six sprite atlases the game looks sprites up in, by name. The engine has
// loaded every atlas page at start (lp::Sprites); LoadSpriteAssest gives each of
// the six a hidden object under the scene root carrying its SpriteData, so the
// lookups go through one name index per atlas.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace lp {

struct Sprite;

// One atlas: its sprites in index order and a name index built on first lookup.
class SpriteData : public Component {
 public:
  std::vector<const Sprite*> sprites;
  std::unordered_map<std::string, int> Index;  // sprite name -> position in `sprites`
  int index = 0;                               // counter for handing sprites out in turn

  // The sprite of that name, or nullptr.
  const Sprite* GetSprite(const std::string& name);
  // sprites[index % count], then the counter goes up; nullptr for an empty atlas.
  const Sprite* NextSprite();
  bool indexBuilt() const { return indexBuilt_; }

 private:
  bool indexBuilt_ = false;
};

class SpriteAssestComponent : public Component {
 public:
  static SpriteAssestComponent* Instan;
  // Atlas resource paths, in load order.
  static inline const std::string ChopFoodItemAtlas = "Texture/ChopFoodItem_Texture";  // FoodItemData.Icon
  static inline const std::string FoodAtlas = "Texture/Food_Texture";                  // FoodData.Icon
  static inline const std::string StepMoveAtlas = "Texture/StepMoveIcon_Texture";      // StepMoveData.Icon
  static inline const std::string ChopTipsNumAtlas = "Texture/ChopTipsNum_Texture";    // chopping-count digits
  static inline const std::string LoadingAtlas = "Texture/LoadingItem_Texture";        // loading icons
  static inline const std::string RelishEffectAtlas = "Texture/RelishEffect_Texture";  // relish overlays
  static const std::vector<std::string>& AtlasPaths();

  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }

  // At start-up: one hidden atlas object per path, in order, then the grey
  // material. Calling it again changes nothing.
  void LoadSpriteAssest();

  const Sprite* GetFootSprite(const std::string& iconName);
  // The food item's Icon, or in English its Icon_EN when that is not empty.
  const Sprite* GetChopFoodItemSprite(int fooditemId);
  const Sprite* GetStepMoveSprite(const std::string& stepName);
  // The chopping-count digit 0 to 4 (GameConst::ChopNumDic).
  const Sprite* GetChopTipsNumSprite(int num);
  // The loading atlas's sprites in turn.
  const Sprite* GetLoadingSprite();
  const Sprite* GetRelishEffectSprite(const std::string& spriteName);

  // The atlas of that path, or nullptr before LoadSpriteAssest.
  SpriteData* Atlas(const std::string& atlasPath) const;
  std::map<std::string, SpriteData*> spriteDataDic;
  // The grey material: assign it to a Graphic's `gray` to grey an item out
  // (true once the atlases' grey pages are there).
  bool Mat_Gray = false;

 private:
  const Sprite* Lookup(const std::string& atlasPath, const std::string& name) const;
  int fallbackIndex_ = 0;
};

}  // namespace lp
