#pragma once
// One kebab skewer ("UI/Item/Pegwood"): a stick with five places, "Item1" to
// "Item5". A piece handed to it slides in along the stick from "ItemTween" to
// the next free place, at 700 design pixels per second, so the far places take
// longer. The skewer's highlight "Img_Tips" is the drop target of the pieces
// (tag "Pegwood"). The grill shows stored skewers with the second SetData.
//
// It shares the drag contract's base but is never dragged itself.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cooking/toolkit/DropItemBase.h"
#include "engine/core/Math.h"

namespace lp {

class Image;
class Sprite;

class PegwoodItem : public DropItemBase {
 public:
  using Action = std::function<void()>;

  static constexpr int wegwoodItemCount = 5;
  static constexpr float kSlideSpeed = 700;       // design pixels per second along the stick
  static inline const std::string kDropTag = "Pegwood";

  std::array<Image*, wegwoodItemCount> pwgwoodItems{};
  Image* tweenImg = nullptr;        // "ItemTween": the piece on its way
  Vec3 tweenInitPos;
  GameObject* obj_Tips = nullptr;   // "Img_Tips": the drop highlight
  std::string Tag;                  // the highlight's tag
  std::string TargetTag;
  int itemIndex = 0;                // next free place
  float tweenTimer = 0;             // seconds of the current slide
  Color hidleColor{1, 1, 1, 0};
  Color showColor{1, 1, 1, 1};
  std::vector<const Sprite*> itmeSprites;
  Action singelFoodItemFinshEvent, kebabCompleteEvent;
  bool canDrop = false;             // a skewer is never dragged

  const std::vector<const Sprite*>& ItemSprites() const { return itmeSprites; }
  bool Full() const { return static_cast<int>(itmeSprites.size()) >= wegwoodItemCount; }
  // True while a piece slides along the stick.
  bool Sliding() const { return sliding_; }

  // Threads one piece: it slides to the next free place; `singleFoodItemFinshComplete`
  // runs when it arrives, `kebabcomplete` too once the fifth has arrived.
  void SetData(const Sprite* sprite, Action singleFoodItemFinshComplete, Action kebabcomplete);
  // Shows a finished skewer at once (five sprites).
  void SetData(const std::vector<const Sprite*>& sprites);
  void ShowTips(bool show);
  // Activates the skewer and moves it (local space) to `targetPos` in 0.5 s.
  void EnterTween(Vec3 targetPos, Action complete);
  // Re-parents it under `parent` and brings it to `localpos`, upright, at scale
  // `size`: over `tweentimer` seconds each with `showtween`, else at once.
  void MoveTargetPostion(GameObject* parent, Vec3 localpos, bool showtween, float size, float tweentimer,
                         Action tweencomplete);
  void ChangeItemColor(Color color);
  void PegwoodItemRest();

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

  static constexpr float kEnterSeconds = 0.5f;

 protected:
  void InitItemInfo() override;

 private:
  void OnPieceArrived(const Sprite* sprite);
  void KillTweens();
  bool sliding_ = false;
  int round_ = 0;  // a reset makes the slides of the skewer's earlier use stale
};

}  // namespace lp
