#include "game/Init.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "shell/GameConst.h"

namespace lp {

void Init::Awake() {
  gameObject()->AddComponent<Game>();
  if (Scene* scene = gameObject()->scene()) SoundPlayer = scene->FindWithTag("SoundPlayer");
}

void Init::Start() {
  // Single touch is the event system's only mode; the scene root, "SoundPlayer"
  // and "MetaHost" live for the whole process (there is one scene).
  GameConst::CurrentPlatform = PlatformType::ANDROID;
}

}  // namespace lp
