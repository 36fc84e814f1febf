/*
 * Lays a picture out as a grid of tile objects and moves parts of that grid for each cut.
 * CutTextture must come first, as it creates or reuses the tiles and puts them in their uncut
 * places; CutByHorizontal and CutByVertical then push tiles further from wherever they are. The
 * same tiles serve each picture, so laying them again also undoes the earlier cuts.
 */
#include "cooking/prep/CutTextureComponent.h"

#include <algorithm>
#include <cmath>

#include "cooking/prep/CutTileImage.h"
#include "engine/resources/Sprites.h"
#include "engine/ui/Image.h"
#include "shell/GameError.h"
#include "shell/Log.h"

namespace lp {

CutTextureComponent* CutTextureComponent::Instan = nullptr;

namespace {
// floor(x * 100) / 100, the tile size rounded down to hundredths of a pixel.
float FloorToHundredths(float x) { return std::floor(x * 100.0f) / 100.0f; }
}  // namespace

void CutTextureComponent::OnDestroy() {
  // Clears the pointer only if it is still this object, so a newer instance that has registered
  // itself is kept.
  if (Instan == this) Instan = nullptr;
}

bool CutTextureComponent::CutTextture(Image* mainimg, const Sprite* maintexture) {
  // Tiles of the last picture stay hidden unless this one lays them again.
  for (auto& row : objList)
    for (auto& tile : row)
      if (tile && !tile->destroyed()) tile->SetActive(false);
  // Errors from CutTiles become a false result, on which DropChopItem leaves the whole picture
  // visible.
  try {
    CutTiles(mainimg, maintexture);
    return true;
  } catch (const std::exception& e) {
    Log::LogErr(fmt::format("切图出错: {}", e.what()));
    return false;
  }
}

void CutTextureComponent::CutTiles(Image* mainimg, const Sprite* maintexture) {
  if (!mainimg) throw GameError("要切的图片为空");
  if (!maintexture) throw GameError("要切的贴图为空");
  MainImage = mainimg;
  MainTexture = maintexture;
  const float texW = maintexture->size.x, texH = maintexture->size.y;
  if (texW <= 0 || texH <= 0) throw GameError("要切的贴图大小为0: " + maintexture->name);
  // A 500 pixel wide picture gives 500 / 24 = 20.833, rounded down to 20.83. The 24 tiles then
  // cover 499.92 pixels, and rounding down keeps the last tile's rectangle inside the texture.
  Image_w = FloorToHundredths(texW / w);
  Image_h = FloorToHundredths(texH / h);
  Log::LogInfo(fmt::format("宽度： {0}   高度：{1}", Image_w, Image_h));

  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j)
      spriteList[i][j] = {Image_w * j / texW, Image_h * i / texH, Image_w / texW, Image_h / texH};

  GameObject* parent = mainimg->gameObject();
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      GameObject* tile = TakeTile(i, j, parent);
      tile->SetLocalScale({1, 1, 1});
      tile->SetLocalEulerAngles({0, 0, 0});
      tile->SetSizeDelta({Image_w, Image_h});
      tile->SetPivot({0.5f, 0.5f});
      // Centre of the tile, measured from the picture's centre. At a width of 500, column 0 lies
      // at 0 - 250 + 10.415 = -239.585.
      pos = {Image_w * j - texW / 2 + Image_w / 2, Image_h * i - texH / 2 + Image_h / 2, 0};
      tile->SetLocalPosition(pos);
      tile->SetActive(true);
      auto* img = tile->GetComponent<CutTileImage>();
      img->sprite = maintexture;
      img->uvRect = spriteList[i][j];
      img->color = Color::White();
    }
}

GameObject* CutTextureComponent::TakeTile(int i, int j, GameObject* parent) {
  GameObject::Ptr& slot = objList[i][j];
  // A slot is filled when first needed, and again if its object was destroyed in the meantime, for
  // example along with its parent.
  if (!slot || slot->destroyed()) {
    slot = GameObject::Create(fmt::format("Tile_{}_{}", i, j));
    slot->AddComponent<CutTileImage>();
  }
  if (slot->parent() != parent) slot->SetParent(parent, false);
  // Anchored at the parent's centre, so local positions are offsets from it.
  slot->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  return slot.get();
}

void CutTextureComponent::ShiftTiles(int rowBegin, int rowEnd, int colBegin, int colEnd, Vec3 worldOffset) {
  for (int i = rowBegin; i < rowEnd; ++i)
    for (int j = colBegin; j < colEnd; ++j) {
      GameObject* tile = objList[i][j].get();
      if (!tile || tile->destroyed()) continue;
      // Offsets are added in world units, so the gap does not depend on the food's scale. Lifting
      // the top 16 rows and later the top 8 leaves those 8 raised by 0.2 and the next 8 by 0.1.
      tile->SetPosition(tile->position() + worldOffset);
    }
}

void CutTextureComponent::CutByHorizontal(int cutcount) {
  if (cutcount <= 0) return;
  // A cutcount of 8 gives first = 16 and moves rows 16 to 23. Counts above 24 are held at the
  // whole grid.
  int first = std::max(0, h - cutcount);
  ShiftTiles(first, h, 0, w, {0, cutEffec, 0});
}

void CutTextureComponent::CutByVertical(int cutcount) {
  if (cutcount <= 0) return;
  // A cutcount of 6 moves columns 0 to 5 over the full height.
  ShiftTiles(0, h, 0, std::min(cutcount, w), {-cutEffec, 0, 0});
}

}  // namespace lp
