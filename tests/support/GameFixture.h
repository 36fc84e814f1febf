#pragma once
// A whole game, headless, on a fresh data folder, driven frame by frame with
// pointer input through the real event system. Views the game does not ship yet
// can be given test prefabs through an assets overlay. The device clock stands
// still while a test runs; tests move it with SystemTimeHelper's offset, which
// starts and ends each test at 0.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Math.h"

namespace lp::test {

class GameFixture : public ::testing::Test {
 protected:
  // Extra prefab files for the overlay: resource path -> JSON text.
  virtual std::map<std::string, std::string> ExtraPrefabs() const { return {}; }
  virtual app::Options MakeOptions() const;
  void SetUp() override;
  void TearDown() override;

  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // Taps a design point, or an object path as scripts name them ("UIHome_Panel/AnimationBg/Btn_Enter").
  void Tap(Vec2 design);
  bool TapPath(const std::string& path);
  void Key(const std::string& name);
  // Runs frames until `done` holds or `limitSeconds` pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, float limitSeconds);

  // The options with a desktop host file holding `hostJson` (e.g. {"guide":"N"}: no tutorial).
  static app::Options WithHost(app::Options o, const std::string& hostJson);
  // The message popup: shown, its text, and an answer through its buttons once
  // its open effect is over (confirm: the left button of two, or the only one).
  bool PopupShown() const;
  std::string PopupText() const;
  void AnswerPopup(bool confirm);

  // The seed of every random source in a test's game, unless its options set one.
  static constexpr unsigned kSeed = 20260101;
  std::unique_ptr<app::GameApp> game;
  std::string dataDir;
  std::string assetsDir;
};

}  // namespace lp::test
