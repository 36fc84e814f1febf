#pragma once
// Cuts a food picture into a 24 x 24 grid of tiles so that each cut on the
// chopping board can visibly split it: a cut shifts the tiles on one side of
// the guide by `cutEffec` world units, and shifts add up over later cuts.
//
// Rows i count from the bottom of the picture, columns j from the left; tile
// (i, j) shows the texture rectangle (Image_w*j, Image_h*i, Image_w, Image_h)
// in texture pixels. The tile objects are children of the main image, made
// once and reused for every later food item. One instance sits on the scene
// root, reachable as Instan.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace lp {

class Image;
struct Sprite;

class CutTextureComponent : public Component {
 public:
  static CutTextureComponent* Instan;
  static constexpr int h = 24;             // grid rows
  static constexpr int w = 24;             // grid columns
  static constexpr float cutEffec = 0.1f;  // world units a cut shifts tiles

  template <typename T>
  using Grid = std::array<std::array<T, w>, h>;

  const Sprite* MainTexture = nullptr;
  Image* MainImage = nullptr;
  float Image_w = 0, Image_h = 0;  // tile size in texture pixels, rounded down to hundredths
  Vec3 pos;                        // scratch
  Grid<Rect> spriteList{};         // each tile's part of the texture (0..1, origin lower left)
  Grid<GameObject::Ptr> objList{}; // the tile objects

  void Awake() override { Instan = this; }
  void OnDestroy() override;

  // Lays the tiles of `maintexture` over `mainimg` (its children). Returns false
  // when the picture could not be cut; the error is logged and the tiles made
  // so far stay.
  bool CutTextture(Image* mainimg, const Sprite* maintexture);
  // Moves the top `cutcount` rows (i >= 24 - cutcount) up by cutEffec.
  void CutByHorizontal(int cutcount);
  // Moves the left `cutcount` columns (j < cutcount) left by cutEffec.
  void CutByVertical(int cutcount);

  GameObject* Tile(int i, int j) const { return objList[i][j].get(); }

 private:
  void CutTiles(Image* mainimg, const Sprite* maintexture);
  GameObject* TakeTile(int i, int j, GameObject* parent);
  void ShiftTiles(int rowBegin, int rowEnd, int colBegin, int colEnd, Vec3 worldOffset);
};

}  // namespace lp
