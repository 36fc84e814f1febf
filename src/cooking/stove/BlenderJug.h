#pragma once
// What the blender's jug holds, drawn inside its glass (under the glass's
// front, "Img_JugFront"): each food put in sits at the bottom as a piece, a
// poured milk or yogurt stands under them. While the jug blends, the pieces
// whirl and shrink into the blend, which rises with the blending time; as the
// blend is poured into the bowl it sinks again. The blend's picture is the
// product's own, "blender_blend_<EndId>", or the creamy "blender_blend".
#include <cstdint>
#include <vector>

namespace lp {

class GameObject;
class Image;
struct Sprite;

class BlenderJug {
 public:
  static constexpr float kPieceScale = 0.55f;
  static constexpr float kPouredLevel = 0.3f;  // a poured liquid fills this share of the jug
  static constexpr float kFullLevel = 0.85f;   // the blend at its highest
  static constexpr float kWhirlDegrees = 720;  // each piece turns this far while the jug blends

  // Finds "Jug_Food" (its "Img_Liquid", "Img_Blend" and "Pieces/Img_Piece1..") under the jug.
  void Init(GameObject* jug);
  // A food put in: the next free piece shows its picture.
  void AddPiece(const Sprite* sprite);
  // A liquid poured in.
  void AddLiquid();
  // The product's blend picture for this round.
  void SetBlend(int32_t endId);
  // `share` of the blending time is over (0..1).
  void ShowBlending(float share);
  // `left` of the blend is still in the jug (1..0).
  void ShowPouring(float left);
  // An empty jug.
  void Clear();

  int PieceCount() const;
  float LiquidLevel() const;
  float BlendLevel() const;

 private:
  void SetLevel(Image* image, float level);
  std::vector<Image*> pieces_;
  std::vector<float> pieceTurn_;  // each piece's own turn as it lies in the jug
  Image* liquid_ = nullptr;
  Image* blend_ = nullptr;
  int shown_ = 0;
};

}  // namespace lp
