#pragma once
// The game root. Added to the scene root by Init; attaches the fourteen
// managers in their fixed order, loads the tables, atlases and the saved state,
// then (at start) opens the first view and runs the day-change check.
#include <string>

#include "engine/scene/Component.h"
#include "shell/GameState.h"

namespace lp {

class GameObject;

// The state it fills in (Scene, Root, ShowGuide, PopViewKeys, StartupLog) is
// GameState's, readable from every layer without knowing the root.
class Game : public Component, public GameState {
 public:
  // The line the build is made for (the shipped configuration: Google).
  static std::string ConfiguredLine;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The rotation for the bag's player (see GameState::SetPopViewRotate).
  using GameState::SetPopViewRotate;
  static void SetPopViewRotate();
  // Host callbacks.
  void On_ShowGuide(const std::string& text);
  void On_GetChannelName(const std::string& text);
  void On_GetAboutUsInfo(const std::string& text);

 private:
  void AttachManagers();
  void OnJudegUserState();
};

}  // namespace lp
