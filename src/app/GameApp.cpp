/*
 * Builds a game session from the command line, runs it frame by frame and reports the outcome as
 * an exit code. Start settles the run's set-up first (seed, clock, zone, language, store), taken
 * from a recording or from the options, then creates the engine, the host and the scene. Run loops
 * over input, script, bot, StepFrame and screenshots until a limit or a quit request ends it. Game
 * time advances only in StepFrame, so script times, screenshots and the frozen clock all follow
 * steps, not real time. Quitting pays owed gold before state is written.
 */
#include "app/GameApp.h"


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/ProgressTimeline.h"
#include "app/bot/BotSkills.h"
#include "app/MediaDemo.h"
#include "app/ViewShots.h"
#include "cooking/StationComponents.h"
#include "cooking/toolkit/ToolkitComponents.h"
#include "data/ReadExcelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSeeds.h"
#include "engine/input/EventSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "meta/MetaComponents.h"
#include "platform/DesktopHost.h"
#include "restaurant/MainViewComponnent.h"
#include "player/SaveTroubleNotice.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "game/Init.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"

namespace lp::app {
namespace {

// The device's language name, from --lang or the environment (LANG, LC_ALL...).
std::string DeviceLanguage(const std::string& lang) {
  if (lang == "zh") return "ChineseSimplified";
  if (lang == "en") return "English";
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string s = v;
    // The Traditional regions must be tested before the plain "zh" prefix, which would match them
    // as well. The first non-empty variable settles the matter: LC_ALL=C gives English even when
    // LANG is zh_CN.
    if (s.rfind("zh_TW", 0) == 0 || s.rfind("zh_HK", 0) == 0) return "ChineseTraditional";
    if (s.rfind("zh", 0) == 0) return "ChineseSimplified";
    return "English";
  }
  return "English";
}

// The view layers, back to front. The loading overlay ("TopMost") covers every
// view and popup; only the tutorial's hints lie above it.
const char* kLayers[] = {"Home", "Mediu", "Top", "PopUp", "TopMost", "Guide"};

}  // namespace

GameApp* GameApp::current_ = nullptr;

GameApp::GameApp(Options options) : options_(std::move(options)) { current_ = this; }
GameApp::~GameApp() {
  // Settling needs the live views, so it comes before anything is released. The notice and the
  // host were built on the engine's scene and therefore go before the engine.
  if (engine_) SettleBeforeQuit();
  if (current_ == this) current_ = nullptr;
  saveNotice_.reset();
  host_.reset();
  engine_.reset();
}

bool GameApp::Start() {
  // The script is read before anything else because a recording in it replaces the set-up that the
  // steps below depend on.
  if (!LoadScript()) {
    startFailure_ = 2;
    return false;
  }
  RunSetup setup;
  // Seed and time zone have to be in place before the engine and the game components are created.
  SetUpRun(setup);
  engine_ = std::make_unique<Engine>();
  EngineConfig config;
  config.headless = options_.headless;
  config.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  if (!engine_->Init(config)) return false;
  if (script_.setup()) engine_->http().PlayBackAnswers();  // the network answers as it did in the recorded run
  RegisterGameViews();
  RegisterShellComponents();
  RegisterToolkitComponents();
  RegisterStationComponents();
  RegisterMetaComponents();
  GameConst::Reset();
  LoadingViewComponent::OnHidle = false;  // the back key waits for the first overlay to close
  GameConst::ScreenWidth = static_cast<int>(kDesignWidth);
  GameConst::ScreenHeight = static_cast<int>(kDesignHeight);
  Game::ConfiguredLine = setup.line == "chinese" ? OnLineType::Chinese : OnLineType::Google;
  LanguageComponent::DeviceLanguage = setup.language;
  DesktopHostSettings settings =
      DesktopHostSettings::FromJson(setup.host, script_.setup() ? options_.scriptFile : options_.hostFile);
  SystemTimeHelper::Configure(setup.clockOffset, settings.timeUrl);
  if (frameClock_) SystemTimeHelper::FreezeDeviceClock(*frameClock_);
  host_ = std::make_unique<DesktopHost>(engine_->scene(), engine_->canvas(), settings, options_.headless);
  // The demo needs no store, layout or tables, so it leaves here with only the engine and host
  // running.
  if (options_.demo == "media") {
    BuildMediaDemo(*engine_);
    return true;
  }
  if (!options_.demo.empty()) {
    log::Error("no demo named {} (try media)", options_.demo);
    return false;
  }
  // The store has to hold its starting contents before BuildSceneLayout adds Init, or a replay
  // could start from different saved data.
  if (!SetUpStore(setup)) {
    startFailure_ = 2;
    return false;
  }
  BuildSceneLayout();
  if (!ContentIsReadable()) return false;
  saveNotice_ = std::make_unique<SaveTroubleNotice>(engine_->scene());
  host_->AnnounceLaunch();
  // Recording opens last, once everything that can stop the start has passed, so a failed start
  // does not write a recording.
  return StartRecording(setup);
}

bool GameApp::LoadScript() {
  if (options_.scriptFile.empty()) return true;
  std::string error;
  if (!script_.Load(options_.scriptFile, error)) {
    log::Error("{}", error);
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  // With ec passed, a record file that does not exist yet gives false instead of an exception, and
  // counts as a different file.
  if (!options_.recordFile.empty() && fs::equivalent(options_.scriptFile, options_.recordFile, ec)) {
    log::Error("--record {} would write over the script being played", options_.recordFile);
    return false;
  }
  return true;
}

void GameApp::SetUpRun(RunSetup& setup) {
  // A recorded set-up wins over the command line as a whole: seed, line, language, zone and clock
  // offset given as options are ignored in a replay.
  if (const auto& recorded = script_.setup()) {
    setup = *recorded;
    log::Info("replaying {}: seed {}, {} line, {}, clock {} {:+} s, zone {} (the recording's own settings)",
              options_.scriptFile, setup.seed, setup.line, setup.language, setup.clock, setup.clockOffset, setup.zone);
    setenv("TZ", setup.zone.c_str(), 1);
    tzset();
    frameClock_ = setup.clock;
    RandomSeeds::SetRoot(setup.seed);
    return;
  }
  setup.line = options_.line;
  setup.language = DeviceLanguage(options_.lang);
  setup.clockOffset = options_.clockOffset;
  setup.host = options_.hostFile.empty() ? nlohmann::json::object() : DesktopHostSettings::ReadFile(options_.hostFile);
  const std::optional<uint64_t> seed = RunSeed();
  RandomSeeds::SetRoot(seed);
  // Without a recording frameClock_ stays empty and the device clock keeps running.
  if (options_.recordFile.empty()) return;
  // The seed is certain to exist here, because RunSeed draws one whenever a record file is named.
  setup.seed = *seed;
  setup.zone = CurrentTimeZone();
  // The clock as it stands now, without this run's offset (a frozen clock in tests).
  SystemTimeHelper::SetClockOffset(0);
  // The offset is stored separately in the set-up and applied later by Configure; reading the
  // clock with it included would count it twice in the replay.
  setup.clock = SystemTimeHelper::DeviceNow();
  frameClock_ = setup.clock;
}

std::optional<uint64_t> GameApp::RunSeed() const {
  // An explicit seed comes first, then a constant for the bot so that its runs repeat. A recording
  // draws a fresh seed but must know it to write it down, while an ordinary run reports none.
  if (options_.seed) return *options_.seed;
  if (options_.autoplay) return 1;
  if (!options_.recordFile.empty()) return RandomSeeds::FromSystem();
  return std::nullopt;
}

bool GameApp::SetUpStore(RunSetup& setup) {
  if (script_.setup()) {
    std::string why;
    if (RestoreStore(setup.store, engine_->prefs(), why)) return true;
    log::Error("{}: {}", options_.scriptFile, why);
    return false;
  }
  // The snapshot is taken before any game object exists, so it holds the store as the run found
  // it.
  if (!options_.recordFile.empty()) setup.store = StoreSnapshot(engine_->prefs());
  return true;
}

bool GameApp::StartRecording(const RunSetup& setup) {
  if (options_.recordFile.empty()) return true;
  recorder_ = std::make_unique<InputRecorder>();
  std::string error;
  if (recorder_->Open(options_.recordFile, setup, engine_->events(), engine_->http(), error)) return true;
  log::Error("{}", error);
  recorder_.reset();
  startFailure_ = 3;
  return false;
}

// Both languages: the language table may be the one that is broken.
bool GameApp::ContentIsReadable() {
  const ReadExcelHelper* tables = ReadExcelHelper::Instacne;
  // Missing tables count as readable here; only problems that a loaded helper reports stop the
  // start.
  if (!tables || tables->UnreadableProblems().empty()) return true;
  std::string text = "游戏数据已损坏，无法启动。请重新安装游戏。\nThe game's data is damaged, so it cannot start. Please reinstall the game.\n";
  constexpr std::size_t kShown = 10;  // the window stays readable; the loader logged them all
  const auto& problems = tables->UnreadableProblems();
  // With 13 problems the window lists the first 10 and adds a line saying 3 more.
  for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) text += "\n" + problems[i];
  if (problems.size() > kShown) text += fmt::format("\n(+{} more / 另有 {} 处)", problems.size() - kShown, problems.size() - kShown);
  engine_->ShowFatalMessage("Lantern Pantry Vale", text);
  return false;
}

void GameApp::SettleBeforeQuit() {
  // There is no UI in the media demo or after an early failure, and then nothing can be owed.
  if (!UIComponent::Instan) return;
  if (auto* counter = UIComponent::Instan->GetView<MainViewComponnent>(UIType::MainView)) counter->PayOwedGold();
}

void GameApp::BuildSceneLayout() {
  Scene& scene = engine_->scene();
  GameObject* canvas = engine_->canvas();
  // Creation order is drawing order, so the array order decides which layer covers which. Anchors
  // from 0 to 1 with zero offsets stretch each layer over the whole canvas.
  for (const char* name : kLayers) {
    GameObject* layer = scene.CreateObject(name, canvas);
    layer->SetAnchors({0, 0}, {1, 1});
    layer->SetOffsetMin({0, 0});
    layer->SetOffsetMax({0, 0});
  }
  GameObject* root = scene.CreateObject("Root", canvas);
  root->SetActive(true);
  scene.CreateObject("MetaHost");
  GameObject* sound = scene.CreateObject("SoundPlayer");
  sound->SetTag("SoundPlayer");
  GameObject* gameRoot = scene.CreateObject("GameRoot");
  // Init goes in last, when the layers, MetaHost and the tagged SoundPlayer already exist for it
  // to find.
  gameRoot->AddComponent<Init>();
}

void GameApp::StepFrame(float dt) {
  // The frozen clock moves by whole seconds of game time: at time_ 2.98 it reads the start plus 2.
  // A replay therefore sees the same time on the same frame, however fast the machine is.
  if (frameClock_) SystemTimeHelper::FreezeDeviceClock(*frameClock_ + static_cast<int64_t>(time_));
  // The frame number is set before the step and counts finished frames, so the first step is
  // recorded as frame 0.
  if (recorder_) recorder_->SetFrame(frames_);
  engine_->Step(dt);
  time_ += dt;
  ++frames_;
}

// What WaitForNextStep carries from one call to the next. Real time is added to owed and each step
// takes 1/60 s away, so fractions are kept and the speed does not drift.
struct GameApp::Pacer {
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  double owed = 0;        // real seconds not yet stepped
  int stepsSinceDraw = 0;
};

// Real time paces the fixed steps in a window: input that arrives between two
// steps is taken up by the next one, the screen is drawn between steps, and a
// slow machine catches up at most a quarter second and draws every few steps.
bool GameApp::WaitForNextStep(Pacer& pacer) {
  constexpr double kStep = 1.0 / 60, kMostOwed = 0.25;
  constexpr int kMostStepsPerDraw = 4;
  while (true) {
    if (!engine_->PollInput()) return false;
    if (host_ && host_->quitRequested()) return false;
    const auto now = std::chrono::steady_clock::now();
    // The cap drops time the game cannot catch up on: after a one-second stall only 0.25 s is
    // owed, about fifteen steps, and the rest is forgotten.
    pacer.owed = std::min(kMostOwed, pacer.owed + std::chrono::duration<double>(now - pacer.last).count());
    pacer.last = now;
    // After four steps without a draw this branch is closed even if time is owed, which forces a
    // render below and keeps the picture moving on a slow machine.
    if (pacer.owed >= kStep && pacer.stepsSinceDraw < kMostStepsPerDraw) {
      pacer.owed -= kStep;
      ++pacer.stepsSinceDraw;
      return true;
    }
    if (pacer.stepsSinceDraw > 0) {
      engine_->Render();
      pacer.stepsSinceDraw = 0;
      // Drawing took time and input may have arrived, so the loop polls and measures again before
      // it decides to sleep.
      continue;
    }
    // Reached only with less than one step owed and nothing to draw, so the sleep time is
    // positive.
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep - pacer.owed));
  }
}

std::string GameApp::CurrentStateJson() { return current_ ? current_->StateJson() : "{}"; }

std::string GameApp::StateJson() const {
  nlohmann::json j;
  // Every singleton may be absent when the state is asked for early or in a demo; lists then come
  // out empty, and the keys taken from the bag are left out.
  j["viewStack"] = ViewControlComponent::Instan ? ViewControlComponent::Instan->stack() : std::vector<std::string>{};
  j["shownViews"] = UIComponent::Instan ? UIComponent::Instan->ShownViews() : std::vector<std::string>{};
  j["lineType"] = GameConst::LineType;
  j["language"] = GameConst::CurrentLanguageType;
  j["guideStep"] = GameConst::CurrentGuideStepId;
  if (const UserBagcomponent* bag = UserBagcomponent::Instan) {
    j["gold"] = bag->Gold();
    j["unlocked"] = bag->UserUnlockFoodIds();
    std::vector<int32_t> plates;
    for (auto& [slot, dish] : bag->UserFoodIdBag()) plates.push_back(dish);
    j["bag"] = plates;
    j["cookCount"] = bag->CookFoodCount();
    nlohmann::json cooked = nlohmann::json::object();
    for (auto [dish, times] : bag->CookedThisRun()) cooked[std::to_string(dish)] = times;
    j["cookedDishes"] = cooked;
    j["savePotLevel"] = bag->SavePotLevel();
    j["savingPot"] = {{"gold", bag->SavingPotGoldNum()},
                      {"overflow", bag->SavingPotOverflowGoldNum()},
                      {"total", bag->SavingPotAllGoldNum()}};
    j["voice"] = UserBagcomponent::Open_Voice();
    j["signDay"] = bag->UserLastSignDay();
  }
  return j.dump(2);
}

// What a session left behind, as the bot prints it at exit.
static std::string BotSummary(const Autoplay& bot) {
  // With exceptions switched off, unreadable text gives a discarded value that is not an object,
  // and the summary simply lacks the extra figures.
  nlohmann::json state = nlohmann::json::parse(GameApp::CurrentStateJson(), nullptr, false);
  std::string s = "autoplay summary: " + bot.Summary();
  if (state.is_object())
    for (const char* key : {"gold", "cookCount", "unlocked"})
      if (state.contains(key)) s += std::string(", ") + key + " " + state[key].dump();
  return s;
}

int GameApp::Run() {
  std::string error;
  ScriptRunner& script = script_;
  script.onShot = [this](const std::string& file) { return engine_->Screenshot(file); };
  std::unique_ptr<Autoplay> bot;
  ProgressTimeline timeline;
  if (options_.autoplay) {
    RegisterBotSkills();
    bot = std::make_unique<Autoplay>(*engine_, options_.seed.value_or(1));
  }
  auto shots = options_.screenshots;
  std::unique_ptr<ViewShots> viewShots;
  if (!options_.shotsDir.empty()) viewShots = std::make_unique<ViewShots>(*engine_, options_.shotsDir);
  const float fixedStep = 1.0f / 60.0f;
  int exitCode = 0;
  Pacer pacer;
  while (true) {
    // Time is a sum of rounded steps, so the small tolerance avoids an extra frame when the sum
    // ends a hair below the limit.
    if (options_.seconds && time_ >= *options_.seconds - 1e-9) break;
    if (options_.frames && frames_ >= *options_.frames) break;
    if (script.endFrame() && frames_ >= *script.endFrame()) break;
    // Headless runs poll once and go straight on; a window waits here until real time has earned
    // the next step.
    if (options_.headless ? !engine_->PollInput() : !WaitForNextStep(pacer)) break;
    if (host_ && host_->quitRequested()) break;
    // Recorded input is matched by frame number and hand-written lines by game time. Both, like
    // the bot's tick, come before StepFrame so that this step already sees them.
    script.FeedRecorded(frames_, engine_->events(), engine_->http());
    if (!script.Feed(time_, engine_->scene(), engine_->events(), error)) {
      log::Error("{}", error);
      exitCode = 2;
      break;
    }
    if (bot) bot->Tick(fixedStep);
    StepFrame(fixedStep);
    if (bot) timeline.AfterFrame(time_);
    // An exit code that is already set is kept, so the first failure is the one reported; the run
    // itself goes on.
    if (viewShots && !viewShots->AfterFrame(fixedStep)) exitCode = exitCode ? exitCode : 3;
    for (auto it = shots.begin(); it != shots.end();) {
      if (time_ + 1e-9 >= it->time) {
        if (!engine_->Screenshot(it->file)) exitCode = exitCode ? exitCode : 3;
        // A request is removed whether or not the file could be written, so a failing one is not
        // tried again on every frame.
        it = shots.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Finish receives the number of frames played, so this must wait until the loop has ended.
  if (recorder_ && !recorder_->Finish(frames_)) {
    log::Error("cannot write the recording {}", recorder_->path());
    exitCode = exitCode ? exitCode : 3;
  }
  for (const std::string& failed : script.failedShots()) {
    log::Error("{}", failed);
    exitCode = exitCode ? exitCode : 3;
  }
  // Screenshots asked for after the end are taken of the last frame.
  for (auto& s : shots)
    if (!engine_->Screenshot(s.file)) exitCode = exitCode ? exitCode : 3;
  // Gold still owed is paid before the bot's summary and the state file, so both show the final
  // amount.
  SettleBeforeQuit();
  if (bot) std::printf("%s\nautoplay progress: %s\n", BotSummary(*bot).c_str(), timeline.Json().c_str());
  if (!options_.dumpState.empty()) {
    std::ofstream out(options_.dumpState);
    out << StateJson() << "\n";
    // Checking the stream after the write also catches a file that could not be opened.
    if (!out) {
      log::Error("cannot write {}", options_.dumpState);
      exitCode = exitCode ? exitCode : 3;
    }
  }
  // 0 means success, 2 a script that could not be followed, and 3 an output file that could not be
  // written.
  return exitCode;
}

}  // namespace lp::app
