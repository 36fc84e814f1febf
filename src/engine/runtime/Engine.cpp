/*
 * Owns the services of a running game and ties them to one scene. Init creates them and hands the
 * scene plain pointers and callbacks, so they have to outlive it; Shutdown takes them down in an
 * order that respects this. Video is separate: StartVideo and StopVideo create and drop the
 * renderer on demand, and the rest runs without one. Input goes from SDL through PollInput to the
 * event system, which the scene calls back through its input dispatch.
 */
#include "engine/runtime/Engine.h"

#include <SDL.h>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIDraw.h"

namespace lp {
namespace {
Engine* g_engine = nullptr;

// Keys the game listens to, by SDL name ("Escape", "Backspace", "B", ...).
std::string KeyName(SDL_Keycode key) {
  // Guards against null, from which a std::string cannot be built.
  const char* name = SDL_GetKeyName(key);
  return name ? name : "";
}
}  // namespace

// Defined here so that the header can hold the draw list by pointer without including its type.
// The list is reused from one Render to the next.
class DrawListCache {
 public:
  DrawList list;
};

// The engine built last becomes the current one.
Engine::Engine() { g_engine = this; }
Engine::~Engine() {
  Shutdown();
  // Leaves the pointer alone if a newer engine has replaced this one.
  if (g_engine == this) g_engine = nullptr;
}
Engine* Engine::Current() { return g_engine; }

bool Engine::Init(const EngineConfig& config) {
  config_ = config;
  if (config_.assetsRoot.empty()) config_.assetsRoot = Resources::LocateAssets();
  Resources::Get().SetRoot(config_.assetsRoot);
  TextCache::Get().SetFont(config_.assetsRoot + "/Font/wqy-microhei.ttc");
  RegisterUIComponents();
  RegisterAudioComponents();
  RegisterParticleComponents();
  RegisterPhysicsComponents();
  RegisterSkeletonComponents(MakeFileSkeletonLoader(config_.assetsRoot));

  scene_ = std::make_unique<Scene>();
  Scene::SetCurrent(scene_.get());
  events_ = std::make_unique<EventSystem>();
  tweens_ = std::make_unique<TweenManager>();
  TweenManager::SetCurrent(tweens_.get());
  http_ = std::make_unique<HttpClient>();
  audio_ = std::make_unique<AudioSystem>();
  audio_->Init(config_.assetsRoot, config_.headless);
  physics_ = std::make_unique<PhysicsWorld>(*scene_);
  drawCache_ = std::make_unique<DrawListCache>();
  prefs_ = std::make_unique<Prefs>();
  // A store that cannot be opened is logged and start-up goes on.
  if (!config_.dataDir.empty() && !prefs_->Open(config_.dataDir))
    log::Error("engine: the settings store in {} cannot be written now", config_.dataDir);
  // The check covers runs without a dataDir, where the store was never opened.
  scene_->AtEndOfFrame([this] { if (prefs_->attached()) prefs_->CommitIfDirty(); });
  scene_->AddService(tweens_.get());
  scene_->AddService(http_.get());
  scene_->AddService(audio_.get());  // the physics world serves its scene from its construction
  scene_->SetInputDispatch([this] { events_->Dispatch(); });

  canvas_ = scene_->CreateObject("Canvas");
  canvas_->AddComponent<Canvas>();
  canvas_->SetSize({kDesignWidth, kDesignHeight});
  canvas_->SetLocalScale({1 / kPixelsPerWorldUnit, 1 / kPixelsPerWorldUnit, 1});
  canvas_->SetLayer(5);  // the "UI" rendering layer
  events_->SetCanvas(canvas_);

  // Headless runs draw only for screenshots, so their video starts on first use.
  if (config_.openWindow && !config_.headless) StartVideo();
  // Runs whether or not video started, and the count is not checked: missing atlases or a failed
  // renderer do not make Init fail.
  Sprites::Get().LoadAll(config_.assetsRoot);
  return true;
}

// Without a scene there is nothing to take down, so a second call, such as the destructor's after
// an explicit Shutdown, does nothing.
void Engine::Shutdown() {
  if (!scene_) return;
  // Objects go first: their components still reach the services while dying.
  scene_->SetInputDispatch(nullptr);
  scene_->DestroyAll();
  // The physics world was built on a reference to the scene, so it goes before it.
  physics_.reset();
  scene_.reset();
  // Tested while tweens_ still exists; another engine's manager is left as current.
  if (TweenManager::Current() == tweens_.get()) TweenManager::SetCurrent(nullptr);
  tweens_.reset();
  http_.reset();
  audio_.reset();
  events_.reset();
  if (prefs_) prefs_->Close();  // a clean exit commits what is still buffered
  prefs_.reset();
  // Cached text textures were made by this renderer, so they are released before it is destroyed.
  TextCache::Get().Clear(renderer_.get());
  renderer_.reset();
  Sprites::Get().Clear();
  canvas_ = nullptr;
}

// Can be called every frame: a running renderer is kept, and `software` then has no effect. After
// one failure videoFailed_ blocks further attempts, so Render does not retry and log each frame.
bool Engine::StartVideo(bool software) {
  if (renderer_ || videoFailed_) return renderer_ != nullptr;
  renderer_ = std::make_unique<Renderer>();
  if (!renderer_->Init(config_.headless, config_.title, software)) {
    log::Error("engine: no video; running without drawing");
    renderer_.reset();
    videoFailed_ = true;
  }
  return renderer_ != nullptr;
}

// Leaves videoFailed_ alone, so video can start again later.
void Engine::StopVideo() {
  TextCache::Get().Clear(renderer_.get());
  renderer_.reset();
}

Renderer* Engine::renderer() {
  if (config_.openWindow) StartVideo();
  return renderer_.get();
}

bool Engine::PollInput() {
  // Without a window there is nothing to close, so the game is told to go on.
  if (!renderer_ || config_.headless) return true;
  SDL_Event ev;
  bool open = true;
  // Empties the whole queue even after a quit event, so input that arrived with it is still
  // delivered.
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: open = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT) {
          pointerHeld_ = true;
          events_->PointerDown(renderer_->WindowToDesign({static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)}));
        }
        break;
      case SDL_MOUSEMOTION:
        events_->PointerMove(renderer_->WindowToDesign({static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)}));
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only if its press was seen here, so the event system gets no PointerUp
        // without a PointerDown.
        if (ev.button.button == SDL_BUTTON_LEFT && pointerHeld_) {
          pointerHeld_ = false;
          events_->PointerUp(renderer_->WindowToDesign({static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)}));
        }
        break;
      case SDL_KEYDOWN:
        // Skips the system's key repeat: a held key gives one KeyDown.
        if (!ev.key.repeat) events_->KeyDown(KeyName(ev.key.keysym.sym));
        break;
      default: break;
    }
  }
  return open;
}

void Engine::Step(float dt) { scene_->Step(dt); }

void Engine::Render() {
  if (!config_.openWindow || !StartVideo()) return;
  DrawCanvasFrame(canvas_, *renderer_, drawCache_->list, Color::Rgb255(40, 28, 22));
  renderer_->EndFrame();
  // Ages the text cache once per Render, not per Step, so its limit of 120 frames counts drawn
  // frames.
  TextCache::Get().Collect(*renderer_);
}

void Engine::ShowFatalMessage(const std::string& title, const std::string& text) {
  // Logged first, so the reason is kept even when no message box can be shown.
  log::Error("{}: {}", title, text);
  if (config_.headless || !config_.openWindow) return;
  SDL_Window* parent = renderer_ ? renderer_->window() : nullptr;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent) != 0)
    log::Error("engine: cannot show the message window: {}", SDL_GetError());
}

bool Engine::CaptureFrame(std::vector<unsigned char>& rgba) {
  if (!config_.openWindow) return false;
  // In a window nothing is drawn here, so capturing does not add a frame; it fails if video is not
  // running.
  if (!config_.headless) return renderer_ && renderer_->ReadPixels(rgba);
  // Only a renderer started by this call is stopped at the end; one already in use stays.
  const bool startedHere = !renderer_;
  if (startedHere && !StartVideo(true)) return false;
  // Render's own StartVideo finds the software renderer running and keeps it.
  Render();
  bool ok = renderer_->ReadPixels(rgba);
  if (startedHere) StopVideo();
  return ok;
}

bool Engine::Screenshot(const std::string& path) {
  // Unlike CaptureFrame, this draws a new frame in window mode too, and leaves a renderer it
  // started running.
  if (!config_.openWindow || !StartVideo()) return false;
  Render();
  return renderer_->SaveScreenshot(path);
}

}  // namespace lp
