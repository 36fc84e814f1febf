#include "support/GameFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ScriptRunner.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "player/SystemTimeHelper.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/TestSupport.h"

namespace lp::test {
namespace fs = std::filesystem;

namespace {
// Mirrors `from` into `to` with symlinks, so files can be added without touching the build.
void Mirror(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (auto& e : fs::directory_iterator(from)) {
    fs::path dest = to / e.path().filename();
    if (e.is_directory()) Mirror(e.path(), dest);
    else fs::create_symlink(e.path(), dest);
  }
}
}  // namespace

app::Options GameFixture::MakeOptions() const {
  app::Options o;
  o.headless = true;
  o.lang = "en";
  return o;
}

void GameFixture::SetUp() {
  // The device clock stands still through a test (tests move it with the
  // clock offset), so a second ticking over mid-test changes nothing.
  SystemTimeHelper::SetClockOffset(0);
  SystemTimeHelper::FreezeDeviceClock(std::nullopt);
  SystemTimeHelper::FreezeDeviceClock(SystemTimeHelper::DeviceNow());
  dataDir = TempDir("data");
  auto extra = ExtraPrefabs();
  if (!extra.empty()) {
    assetsDir = TempDir("assets") + "/assets";
    Mirror(AssetsDir(), assetsDir);
    for (auto& [path, text] : extra) {
      fs::path file = fs::path(assetsDir) / (path + ".json");
      fs::create_directories(file.parent_path());
      fs::remove(file);  // a mirrored link: never write through it into the build's assets
      std::ofstream(file) << text;
    }
    setenv("LP_ASSETS", assetsDir.c_str(), 1);
  } else {
    setenv("LP_ASSETS", AssetsDir().c_str(), 1);
  }
  app::Options o = MakeOptions();
  o.dataDir = dataDir;
  // Every test plays a seeded game, so a failure replays the same way.
  if (!o.seed) o.seed = kSeed;
  game = std::make_unique<app::GameApp>(o);
  ASSERT_TRUE(game->Start());
}

bool GameFixture::RunUntil(const std::function<bool()>& done, float limitSeconds) {
  for (int i = 0, n = static_cast<int>(limitSeconds * 60); i < n; ++i) {
    if (done()) return true;
    Frames(1);
  }
  return done();
}

void GameFixture::TearDown() {
  game.reset();
  SystemTimeHelper::FreezeDeviceClock(std::nullopt);
  SystemTimeHelper::SetClockOffset(0);
  unsetenv("LP_ASSETS");
}

void GameFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) game->StepFrame();
}

void GameFixture::Tap(Vec2 p) {
  game->engine().events().PointerDown(p);
  Frames(1);
  game->engine().events().PointerUp(p);
  Frames(1);
}

bool GameFixture::TapPath(const std::string& path) {
  auto p = app::ScriptRunner::ResolvePath(game->engine().scene(), path);
  if (!p) return false;
  Tap(*p);
  return true;
}

app::Options GameFixture::WithHost(app::Options o, const std::string& hostJson) {
  o.hostFile = TempDir("host") + "/host.json";
  std::ofstream(o.hostFile) << hostJson;
  return o;
}

bool GameFixture::PopupShown() const { return UIComponent::Instan->IsShown(UIType::Tips_Popup_View); }

std::string GameFixture::PopupText() const {
  GameObject* popup = UIComponent::Instan->Get(UIType::Tips_Popup_View);
  GameObject* text = popup ? popup->Find("Bg/txt_Context") : nullptr;
  return text && text->GetComponent<Text>() ? text->GetComponent<Text>()->text : "";
}

void GameFixture::AnswerPopup(bool confirm) {
  Seconds(0.5f);
  if (confirm)
    ASSERT_TRUE(TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Left") || TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Mid"));
  else
    ASSERT_TRUE(TapPath("UITips_Popup_Panel/Bg/Btn_Cancel"));
  Seconds(0.7f);  // the button's press effect, then the close effect
}

void GameFixture::Key(const std::string& name) {
  game->engine().events().KeyDown(name);
  Frames(1);
}

}  // namespace lp::test
