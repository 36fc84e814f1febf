#pragma once
// The barbecue grill ("Grill"): five skewer places "Pos1".."Pos5" (tag
// "Pegwood"), each holding a fresh skewer that shows what the kebab step
// threaded. A swipe across the grill turns two skewers over: to the right the
// first two in the list are lifted, flipped and laid down at the far end, to
// the left the last two at the start. A turn takes 3.6 s; swipes are ignored
// while paused or while a turn runs.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class PegwoodItem;

class GrillComponent : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr int kPlaces = 5;
  static constexpr float kSkewerScale = 1.1f;
  static constexpr float kLiftScale = 1.2f;
  static constexpr float kScaleSeconds = 0.5f;
  static constexpr float kMoveSeconds = 0.8f;
  static constexpr int kTurnSound = 45;

  std::vector<GameObject*> transItems;            // the places, in their current order
  std::array<float, kPlaces> chcaePos_X{};        // the five lying positions (local x)
  float space_X = 0;                              // x of place 1 minus x of place 2
  std::array<PegwoodItem*, kPlaces> pegwoodItems{};
  std::array<int, 2> twoIndexs{};
  std::array<int, 3> threeIndexs{};
  bool Pause = true;
  bool TweenInPlay = false;
  Action TweenFinshComplete;

  void Awake() override;
  void Update(float dt) override;

  // A fresh skewer on every place, showing the bag's threaded skewers.
  void SetData();
  void ChangeItemColor(Color color);
  void ChangeItemColor(GameObject* place, Color color);
  void RestPegwoodItems();
  // Turns two skewers: rightwards the first two to the far end, else the last two to the start.
  void Turn(bool rightwards);
  // The skewer lying on the place (nullptr when none).
  PegwoodItem* PegwoodOn(const GameObject* place) const;

 private:
  bool PointerOnGrill() const;
  void Stage(std::vector<std::function<void(Action)>> stages, size_t index);
  int round_ = 0;
};

}  // namespace lp
