/*
 * Draws the contents of the blender's jug by showing, scaling, turning and fading images that Init
 * looks up once, so Init has to run first. A round then adds pieces and liquid, calls ShowBlending
 * with a rising share and ShowPouring with a falling one, and ends with Clear. shown_ counts the
 * piece slots in use, and both levels go through SetLevel, which hides an image at level 0.
 */
#include "cooking/stove/BlenderJug.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"

namespace lp {
namespace {

Image* ImageAt(GameObject* parent, const char* path) {
  GameObject* o = parent ? parent->Find(path) : nullptr;
  return o ? o->GetComponent<Image>() : nullptr;
}

}  // namespace

void BlenderJug::Init(GameObject* jug) {
  GameObject* food = jug ? jug->Find("Jug_Food") : nullptr;
  liquid_ = ImageAt(food, "Img_Liquid");
  blend_ = ImageAt(food, "Img_Blend");
  pieces_.clear();
  // Numbers run from 1 to the child count; a missing one is skipped, so pieces_ holds no nulls.
  if (GameObject* pieces = food ? food->Find("Pieces") : nullptr)
    for (int i = 1; i <= pieces->childCount(); ++i)
      if (Image* piece = ImageAt(pieces, fmt::format("Img_Piece{}", i).c_str())) pieces_.push_back(piece);
  if (!liquid_ || !blend_ || pieces_.empty()) Log::LogErr("搅拌机的杯子里缺少食物的场景物体");
  // Read before Clear, which turns the pieces back to these angles; index i here belongs to
  // pieces_[i].
  pieceTurn_.clear();
  for (Image* piece : pieces_) pieceTurn_.push_back(piece->gameObject()->localEulerAngles().z);
  Clear();
}

void BlenderJug::AddPiece(const Sprite* sprite) {
  // A null sprite takes no slot, and food beyond the last slot is not drawn.
  if (!sprite || shown_ >= static_cast<int>(pieces_.size())) return;
  Image* piece = pieces_[static_cast<size_t>(shown_)];
  piece->SetSprite(sprite);
  piece->SetNativeSize();
  piece->SetAlpha(1);
  piece->gameObject()->SetLocalScale({kPieceScale, kPieceScale, 1});
  piece->gameObject()->SetActive(true);
  ++shown_;
}

void BlenderJug::AddLiquid() { SetLevel(liquid_, std::max(LiquidLevel(), kPouredLevel)); }

void BlenderJug::SetBlend(int32_t endId) {
  if (!blend_) return;
  const Sprite* own = Sprites::Get().Find("blender_blend_" + std::to_string(endId));
  blend_->SetSprite(own ? own : Sprites::Get().Find("blender_blend"));
}

// Piece poses come from the resting turn, not from the last frame, so repeated calls don't add up:
// at share 0.5 a piece has scale 0.275, stands 360 degrees further round and has alpha 0.75.
void BlenderJug::ShowBlending(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  SetLevel(blend_, std::max(BlendLevel(), kFullLevel * share));
  if (liquid_) liquid_->SetAlpha(1 - share);
  for (int i = 0; i < shown_; ++i) {
    Image* piece = pieces_[static_cast<size_t>(i)];
    const float scale = kPieceScale * (1 - share);
    GameObject* o = piece->gameObject();
    o->SetLocalScale({scale, scale, 1});
    o->SetLocalEulerAngles({0, 0, pieceTurn_[static_cast<size_t>(i)] + kWhirlDegrees * share});
    piece->SetAlpha(1 - share * share);
    o->SetActive(share < 1);
  }
}

void BlenderJug::ShowPouring(float left) { SetLevel(blend_, kFullLevel * std::clamp(left, 0.0f, 1.0f)); }

void BlenderJug::Clear() {
  shown_ = 0;
  // Goes over every slot, not just the shown_ ones; scale and alpha are left for AddPiece to set
  // again.
  for (size_t i = 0; i < pieces_.size(); ++i) {
    pieces_[i]->gameObject()->SetLocalEulerAngles({0, 0, pieceTurn_[i]});
    pieces_[i]->gameObject()->SetActive(false);
  }
  SetLevel(liquid_, 0);
  SetLevel(blend_, 0);
  if (liquid_) liquid_->SetAlpha(1);
}

int BlenderJug::PieceCount() const {
  int n = 0;
  for (const Image* piece : pieces_) n += piece->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

float BlenderJug::LiquidLevel() const { return liquid_ && liquid_->gameObject()->activeSelf() ? liquid_->fillAmount : 0; }

float BlenderJug::BlendLevel() const { return blend_ && blend_->gameObject()->activeSelf() ? blend_->fillAmount : 0; }

void BlenderJug::SetLevel(Image* image, float level) {
  if (!image) return;
  image->fillAmount = level;
  image->gameObject()->SetActive(level > 0);
}

}  // namespace lp
