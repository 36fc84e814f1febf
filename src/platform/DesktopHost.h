#pragma once
// The host activity's part on a computer. It answers each call by method name
// and string to the scene root, as the Android host would, from its settings:
//   {"guide":"Y", "channel":"desktop", "about":"...",
//    "videoReady":true, "video":"watch"|"close", "videoSeconds":3,
//    "nativeAds":false, "iconAds":false, "moreGames":false,
//    "switches":{"share":true, ...}, "timeUrl":"http://..."}
// Rewarded videos play as a sponsor card with a countdown and a close button;
// closing it early counts as closed before the end. Interstitials and banners
// show nothing. Every call is recorded (tests read the record).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/HostBridge.h"

namespace lp {

class GameObject;

struct DesktopHostSettings {
  std::string guide = "Y";
  std::string channel = "desktop";
  std::string about = "Lantern Pantry Vale, desktop edition.";
  bool videoReady = true;
  bool watchVideo = true;     // false: the card is closed early
  float videoSeconds = 3;
  bool nativeAds = false;
  bool iconAds = false;
  bool moreGames = false;
  std::map<std::string, bool> switches;  // absent keys are on
  std::string timeUrl;
  // Reads a settings file; a bad file logs and keeps the defaults.
  static DesktopHostSettings Load(const std::string& path);
};

class DesktopHost : public HostBridge, public FrameService {
 public:
  DesktopHost(Scene& scene, GameObject* canvas, DesktopHostSettings settings, bool headless);
  ~DesktopHost() override;

  void Call(const std::string& method, const std::vector<HostArg>& args) override;
  bool CallBool(const std::string& method, const std::vector<HostArg>& args) override;
  void Tick(float dt) override;
  int Order() const override { return 5; }

  // Sends the answers the host gives at launch (guide switch, channel, about text).
  void AnnounceLaunch();
  // Delivers an answer to the scene root after `delay` seconds.
  void Reply(std::string method, std::string arg, float delay = 0);
  const std::vector<std::string>& calls() const { return calls_; }
  const DesktopHostSettings& settings() const { return settings_; }
  // Tests change the host's answers between calls (video ready, watched...).
  DesktopHostSettings& settings() { return settings_; }
  bool videoShowing() const { return video_ != nullptr; }
  // Closes the sponsor card now, as its close button does.
  void CloseVideo();

 private:
  void StartVideo();
  void FinishVideo(bool watched);
  void Deliver(const std::string& method, const std::string& arg);
  struct Pending { double due; std::string method, arg; };
  Scene& scene_;
  GameObject* canvas_;
  DesktopHostSettings settings_;
  bool headless_;
  double clock_ = 0;
  std::vector<Pending> pending_;
  std::vector<std::string> calls_;
  GameObject* video_ = nullptr;
  float videoLeft_ = 0;
};

}  // namespace lp
