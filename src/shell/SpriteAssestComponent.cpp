/*
 * Loads the sprite atlases into hidden scene objects and answers sprite requests by name.
 * LoadSpriteAssest has to run first: it fills spriteDataDic, from which Lookup picks the atlas
 * before SpriteData searches its own name index. A failed Lookup logs an error and returns
 * nullptr, so callers must handle null. Loading icons are handed out in rotation instead and can
 * be had before loading too.
 */
#include "shell/SpriteAssestComponent.h"

#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/GameConst.h"
#include "shell/GameState.h"
#include "shell/Log.h"
#include "shell/ShellTables.h"

namespace lp {

SpriteAssestComponent* SpriteAssestComponent::Instan = nullptr;

// The index is filled from sprites once, so sprites added after the first lookup are not found by
// name.
const Sprite* SpriteData::GetSprite(const std::string& name) {
  if (!indexBuilt_) {
    // emplace keeps the first entry when two sprites share a name, and null sprites are skipped
    // without shifting the positions of the rest.
    for (size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i]) Index.emplace(sprites[i]->name, static_cast<int>(i));
    indexBuilt_ = true;
  }
  auto it = Index.find(name);
  return it == Index.end() ? nullptr : sprites[static_cast<size_t>(it->second)];
}

const Sprite* SpriteData::NextSprite() {
  if (sprites.empty()) return nullptr;
  // With three sprites the calls return positions 0, 1, 2, then 0 again.
  return sprites[static_cast<size_t>(index++) % sprites.size()];
}

const std::vector<std::string>& SpriteAssestComponent::AtlasPaths() {
  static const std::vector<std::string> paths = {ChopFoodItemAtlas, FoodAtlas,    StepMoveAtlas,
                                                 ChopTipsNumAtlas,  LoadingAtlas, RelishEffectAtlas};
  return paths;
}

void SpriteAssestComponent::LoadSpriteAssest() {
  GameObject* sceneRoot = GameState::Scene ? GameState::Scene : gameObject();
  Scene* scene = sceneRoot ? sceneRoot->scene() : nullptr;
  if (!scene) {
    Log::LogErr("图集没有场景可以放置");
    return;
  }
  for (const std::string& path : AtlasPaths()) {
    // An atlas counts as loaded even if it came out empty, so a second call does not retry it.
    if (spriteDataDic.count(path)) continue;
    // The object is named after the last part of the path: "Texture/Food_Texture" gives
    // "Food_Texture".
    GameObject* holder = scene->CreateObject(path.substr(path.rfind('/') + 1), sceneRoot);
    holder->SetActive(false);
    auto* data = holder->AddComponent<SpriteData>();
    auto& sprites = Sprites::Get().AtlasSprites(path);
    data->sprites.assign(sprites.begin(), sprites.end());
    if (data->sprites.empty()) Log::LogErr("图集资源为空或不存在: " + path);
    spriteDataDic[path] = data;
  }
  // The grey material is the grey copy of the atlas pages.
  Mat_Gray = false;
  // One sprite with a grey page in any atlas is enough to turn the flag on.
  for (auto& [path, data] : spriteDataDic)
    for (const Sprite* s : data->sprites) Mat_Gray = Mat_Gray || !s->grayPath.empty();
  if (!Mat_Gray) Log::LogErr("灰色材质不存在: Mat/Gray");
}

SpriteData* SpriteAssestComponent::Atlas(const std::string& atlasPath) const {
  auto it = spriteDataDic.find(atlasPath);
  return it == spriteDataDic.end() ? nullptr : it->second;
}

const Sprite* SpriteAssestComponent::Lookup(const std::string& atlasPath, const std::string& name) const {
  SpriteData* atlas = Atlas(atlasPath);
  if (!atlas) {
    Log::LogErr(fmt::format("图集未加载: {}  图片: {}", atlasPath, name));
    return nullptr;
  }
  const Sprite* sprite = atlas->GetSprite(name);
  if (!sprite) Log::LogErr(fmt::format("图集中没有指定的图片: {}  图片: {}", atlasPath, name));
  return sprite;
}

const Sprite* SpriteAssestComponent::GetFootSprite(const std::string& iconName) { return Lookup(FoodAtlas, iconName); }

const Sprite* SpriteAssestComponent::GetChopFoodItemSprite(int fooditemId) {
  const std::string icon =
      ShellTables::Current ? ShellTables::Current->ChopFoodItemIcon(fooditemId, !GameConst::IsChinese()) : "";
  // No table or no icon gives nullptr without an error log, unlike a failed Lookup.
  if (icon.empty()) return nullptr;
  return Lookup(ChopFoodItemAtlas, icon);
}

const Sprite* SpriteAssestComponent::GetStepMoveSprite(const std::string& stepName) {
  return Lookup(StepMoveAtlas, stepName);
}

const Sprite* SpriteAssestComponent::GetChopTipsNumSprite(int num) {
  auto it = GameConst::ChopNumDic.find(num);
  if (it == GameConst::ChopNumDic.end()) {
    Log::LogErr(fmt::format("切菜次数图片不存在: {}", num));
    return nullptr;
  }
  return Lookup(ChopTipsNumAtlas, it->second);
}

const Sprite* SpriteAssestComponent::GetLoadingSprite() {
  if (SpriteData* atlas = Atlas(LoadingAtlas)) return atlas->NextSprite();
  // Before the atlases are loaded (a bare test scene): straight from the engine's list.
  auto& list = Sprites::Get().AtlasSprites(LoadingAtlas);
  if (list.empty()) return nullptr;
  // This counter is separate from the atlas's own, so the rotation starts over once the atlas is
  // loaded.
  return list[static_cast<size_t>(fallbackIndex_++) % list.size()];
}

const Sprite* SpriteAssestComponent::GetRelishEffectSprite(const std::string& spriteName) {
  return Lookup(RelishEffectAtlas, spriteName);
}

}  // namespace lp
