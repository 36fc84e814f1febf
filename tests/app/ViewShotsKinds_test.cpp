// --shots over a dish of three kinds on two step views: each view and kind is
// taken once, a second and a half into its play, by key and kind alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <set>

#include "app/ScriptRunner.h"
#include "app/ViewShots.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "restaurant/MenuViewComponent.h"
#include "restaurant/RestaurantFixture.h"

namespace lp {
namespace {
namespace fs = std::filesystem;

class ViewShotsKinds : public test::RestaurantFixture {
 protected:
  void SetUp() override {
    RestaurantFixture::SetUp();
    dir = test::TempDir("viewshots");
    shots = std::make_unique<app::ViewShots>(game->engine(), dir);
  }
  void TearDown() override {
    shots.reset();
    RestaurantFixture::TearDown();
  }
  // Frames as the game's loop runs them with --shots.
  bool PlayUntil(const std::function<bool()>& done, float limitSeconds) {
    for (int i = 0, n = static_cast<int>(limitSeconds * 60); i < n; ++i) {
      if (done && done()) return true;
      game->StepFrame();
      EXPECT_TRUE(shots->AfterFrame(1 / 60.0f));
    }
    return done && done();
  }
  void Play(float seconds) { PlayUntil(nullptr, seconds); }
  // A tap at an object path, one frame down and one up, in the same loop.
  bool TapInLoop(const std::string& path) {
    auto p = app::ScriptRunner::ResolvePath(game->engine().scene(), path);
    if (!p) return false;
    game->engine().events().PointerDown(*p);
    Play(1 / 60.0f);
    game->engine().events().PointerUp(*p);
    Play(1 / 60.0f);
    return true;
  }
  bool Written(const std::string& name) const { return fs::exists(fs::path(dir) / (name + ".png")); }
  // Waits until the step view plays kind `kind` with the loading overlay gone.
  test::RecordingStepView* PlayingKind(const std::string& key, int kind) {
    test::RecordingStepView* view = nullptr;
    PlayUntil([&] {
      view = StepView(key);
      return view && view->InShow() && view->StepRunning() && view->stepArgs().kind == kind &&
             !ui().IsShown(UIType::LoadingView);
    }, 15);
    return view && view->StepRunning() && view->stepArgs().kind == kind ? view : nullptr;
  }

  std::string dir;
  std::unique_ptr<app::ViewShots> shots;
};

TEST_F(ViewShotsKinds, EachStepViewAndKindIsTakenOnceASecondAndAHalfIntoItsPlay) {
  bag().AddUserUnLockFoodId(3);  // crispy fries: 14 and 1 on the chopping board, then 9 in the fryer
  ui().ShowByKey(UIType::MainView);
  ui().Show<MenuViewComponent>(UIType::MenuView);
  ui().GetView<MenuViewComponent>(UIType::MenuView)->SetData(nullptr, 0);
  Play(0.5f);
  ASSERT_FALSE(Written("UIMenu_Panel")) << "a popup is taken a second into play";
  // ...or at the first press once its opening is over: the dish is picked.
  ASSERT_TRUE(TapInLoop("UIMenu_Panel/Bg/Center/Page1/FoodItem3"));
  EXPECT_TRUE(Written("UIMenu_Panel"));
  EXPECT_FALSE(ui().IsShown(UIType::MenuView));
  struct Round {
    std::string key;
    int kind;
    const char* file;
  };
  const Round rounds[] = {{UIType::ChopVegetablesView, 14, "ChopVegetables_Panel-14"},
                          {UIType::ChopVegetablesView, 1, "ChopVegetables_Panel-1"},
                          {UIType::FriedView, 9, "UIFried_Panel-9"}};
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.file);
    test::RecordingStepView* view = PlayingKind(r.key, r.kind);
    ASSERT_NE(view, nullptr);
    Play(app::ViewShots::kStepSettleSeconds - 0.1f);
    EXPECT_FALSE(Written(r.file)) << "too early: the mini-game has only just begun";
    Play(0.2f);
    EXPECT_TRUE(Written(r.file));
    view->Finish();
  }
  PlayUntil([&] { return ui().IsShown(UIType::MainView) && !ui().IsShown(UIType::LoadingView); }, 10);
  Play(1.5f);
  std::set<std::string> files;
  for (auto& e : fs::directory_iterator(dir)) files.insert(e.path().filename().string());
  // The three rounds and every other view that was in play, once each; no
  // file for the chopping view without its kind.
  EXPECT_EQ(files, (std::set<std::string>{"UIHome_Panel.png", "UIMain_Panel.png", "UIMenu_Panel.png",
                                          "UILoading_Panel.png", "UIStepMove_Panel.png", "ChopVegetables_Panel-14.png",
                                          "ChopVegetables_Panel-1.png", "UIFried_Panel-9.png"}));
}

}  // namespace
}  // namespace lp
