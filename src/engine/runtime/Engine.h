#pragma once
// The engine as one object: the scene with its canvas, the clock, the renderer,
// input, and the per-frame services (tweens, skeletons, particles, physics,
// audio, network). The game builds its objects into engine.scene() and the
// engine runs them, one frame at a time.
//
// Frame (see Scene::Step for the order inside a frame):
//   PollInput   window and keyboard events -> the event system (window mode)
//   Step(dt)    the scene update; headless runs pass a fixed 1/60 s
//   Render      draw the canvas (window mode every frame; headless on demand)
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace lp {

class Renderer;
class EventSystem;
class TweenManager;
class HttpClient;
class AudioSystem;
class PhysicsWorld;
class GameObject;
class DrawListCache;
class Prefs;

struct EngineConfig {
  bool headless = false;
  std::string assetsRoot;             // "" = locate beside the binary
  std::string title = "Lantern Pantry Vale";
  bool openWindow = true;             // false: no video at all (unit tests)
  std::string dataDir;                // settings store and screenshots ("" = no store)
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine* Current();

  bool Init(const EngineConfig& config);
  void Shutdown();

  Scene& scene() { return *scene_; }
  EventSystem& events() { return *events_; }
  TweenManager& tweens() { return *tweens_; }
  HttpClient& http() { return *http_; }
  AudioSystem& audio() { return *audio_; }
  PhysicsWorld& physics() { return *physics_; }
  // The settings store (DATA_DIR/prefs.sqlite3); write-back keys commit at the end of each frame.
  Prefs& prefs() { return *prefs_; }
  // The renderer, started on first use in headless mode; null when there is no video.
  Renderer* renderer();
  // Whether a renderer is running now (renderer() would start one).
  bool videoRunning() const { return renderer_ != nullptr; }
  // The interface canvas: 1580x720 design pixels, world scale 1/100.
  GameObject* canvas() const { return canvas_; }
  bool headless() const { return config_.headless; }
  const EngineConfig& config() const { return config_; }

  // Window mode: feeds window events to the event system; false once the window closed.
  bool PollInput();
  void Step(float dt);
  // Draws the canvas; in window mode also presents it.
  void Render();
  bool Screenshot(const std::string& path);
  // A reason the game cannot go on, in a window of its own (window mode; a
  // headless run only logs). Returns once the player has closed it.
  void ShowFatalMessage(const std::string& title, const std::string& text);
  // The frame as the player sees it, RGBA rows from the top: in a window the
  // frame last shown; headless, a frame drawn now. A headless run that had no
  // video draws it with the software renderer and stops the video again, so a
  // rare capture leaves no driver or textures behind.
  bool CaptureFrame(std::vector<unsigned char>& rgba);

 private:
  EngineConfig config_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<DrawListCache> drawCache_;
  bool StartVideo(bool software = false);
  void StopVideo();
  bool videoFailed_ = false;
  GameObject* canvas_ = nullptr;
  bool pointerHeld_ = false;
};

}  // namespace lp
