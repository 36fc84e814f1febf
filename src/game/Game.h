#pragma once
// The game root. Added to the scene root by Init; attaches the fourteen
// managers in their fixed order, loads the tables, atlases and the saved state,
// then (at start) opens the first view and runs the day-change check.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lp {

class GameObject;

class Game : public Component {
 public:
  static GameObject* Scene;  // the scene root carrying Init, Game and every manager
  static GameObject* Root;   // "Root": closed views are parked here
  static bool ShowGuide;
  static std::vector<std::string> PopViewKeys;
  // The line the build is made for (the shipped configuration: Google).
  static std::string ConfiguredLine;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void SetPopViewRotate();
  // Host callbacks.
  void On_ShowGuide(const std::string& text);
  void On_GetChannelName(const std::string& text);
  void On_GetAboutUsInfo(const std::string& text);

  // The start-up steps, in order (exposed so tests can watch the order).
  static std::vector<std::string>& StartupLog();

 private:
  void AttachManagers();
  void OnJudegUserState();
};

}  // namespace lp
