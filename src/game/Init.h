#pragma once
// The boot component placed in the scene: adds the game root at creation and
// marks the objects that live for the whole process at start.
#include "engine/scene/Component.h"

namespace lp {

class GameObject;

class Init : public Component {
 public:
  GameObject* SoundPlayer = nullptr;
  void Awake() override;
  void Start() override;
};

}  // namespace lp
