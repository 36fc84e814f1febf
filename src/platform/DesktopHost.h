#pragma once
// The host activity's part on a computer. It answers each call by method name
// and string to the scene root, as the Android host would, from its settings:
//   {"guide":"Y", "channel":"desktop", "about":"phone,email",
//    "videoReady":true, "video":"watch"|"close", "videoSeconds":3,
//    "nativeAds":false, "iconAds":false, "moreGames":false,
//    "switches":{"share":true, ...}, "timeUrl":"http://...",
//    "storeUrl":"https://...", "picturesDir":"..."}
// Rewarded videos play as a sponsor card with a countdown and a close button;
// closing it early counts as closed before the end. Interstitials and banners
// show nothing. The gallery is the user's pictures folder: "scanFile" copies the
// picture into its "Lantern Pantry Vale" folder under a name of its own and "onShareView" opens that
// folder (xdg-open, when there is a display; otherwise a message popup names
// the file). The rating's store page opens the same way, and the parents'
// contact opens a new mail to the about setting's address (or shows it). The
// quit flow asks "Do you want to quit the game?" and then ends the game loop.
// The last calls are recorded (tests read the record).
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Scene.h"
#include "platform/HostCallLog.h"
#include "platform/HostBridge.h"

namespace lp {

class GameObject;

struct DesktopHostSettings {
  std::string guide = "Y";
  std::string channel = "desktop";
  std::string about = "+1 555 0142,support@lanternpantryvale.com";  // phone,email
  bool videoReady = true;
  bool watchVideo = true;     // false: the card is closed early
  float videoSeconds = 3;
  bool nativeAds = false;
  bool iconAds = false;
  bool moreGames = false;
  std::map<std::string, bool> switches;  // absent keys are on
  std::string timeUrl;
  std::string storeUrl = kStorePageUrl;
  // "" = (headless runs) the data folder's "Pictures"; otherwise
  // $XDG_PICTURES_DIR, the user-dirs file's pictures folder, or ~/Pictures.
  std::string picturesDir;
  // Reads a settings file; a bad file logs and keeps the defaults.
  static DesktopHostSettings Load(const std::string& path);
  // The settings file's object; an unreadable file or one that is not an
  // object logs and gives an empty object (the defaults).
  static nlohmann::json ReadFile(const std::string& path);
  // Settings from such an object; `source` names it in the log lines about
  // keys it does not know or values of the wrong type.
  static DesktopHostSettings FromJson(const nlohmann::json& j, const std::string& source);
};

class DesktopHost : public HostBridge, public FrameService {
 public:
  DesktopHost(Scene& scene, GameObject* canvas, DesktopHostSettings settings, bool headless);
  ~DesktopHost() override;

  bool Call(const std::string& method, const std::vector<HostArg>& args) override;
  bool CallBool(const std::string& method, const std::vector<HostArg>& args) override;
  void Tick(float dt) override;
  int Order() const override { return 5; }

  // Sends the answers the host gives at launch (guide switch, channel, about text).
  void AnnounceLaunch();
  // Delivers an answer to the scene root after `delay` seconds.
  void Reply(std::string method, std::string arg, float delay = 0);
  const HostCallLog& calls() const { return calls_; }
  const DesktopHostSettings& settings() const { return settings_; }
  // Tests change the host's answers between calls (video ready, watched...).
  DesktopHostSettings& settings() { return settings_; }
  bool videoShowing() const { return video_ != nullptr; }
  // Closes the sponsor card now, as its close button does.
  void CloseVideo();
  // The gallery folder: <pictures>/Lantern Pantry Vale.
  std::string GalleryFolder() const;
  // Where the last "scanFile" put its copy ("" when it could not).
  const std::string& lastGalleryFile() const { return lastGalleryFile_; }
  // Everything handed to xdg-open, or that would have been without a display.
  const std::vector<std::string>& opened() const { return opened_; }
  // The player confirmed the quit question: the game loop ends.
  bool quitRequested() const { return quitRequested_; }

 private:
  void StartVideo();
  void FinishVideo(bool watched);
  void Deliver(const std::string& method, const std::string& arg);
  void ScanFile(const std::vector<HostArg>& args);
  // A name in `folder` no earlier picture has: <stem>-<date>-<time>[-n]<ext>.
  static std::filesystem::path GalleryName(const std::string& folder, const std::string& source);
  void ShareView(const std::vector<HostArg>& args);
  bool OpenStorePage();
  void AskToQuit();
  void MailParents();
  void ShowParentsAddress(const std::string& mail);
  // Starts xdg-open with `target` as its one argument; false when it cannot start.
  bool Open(const std::string& target);
  bool HasDisplay() const;
  void ShowSavedPath(const std::string& path);
  void ReapChildren();
  struct Pending { double due; std::string method, arg; };
  Scene& scene_;
  GameObject* canvas_;
  DesktopHostSettings settings_;
  bool headless_;
  double clock_ = 0;
  std::vector<Pending> pending_;
  std::vector<Pending> due_;  // the answers being delivered this tick; kept for its storage
  HostCallLog calls_;
  GameObject* video_ = nullptr;
  float videoLeft_ = 0;
  std::string lastGalleryFile_;
  std::vector<std::string> opened_;
  struct Launched { int pid; std::function<void()> ifFailed; };  // run when the program fails
  std::vector<Launched> children_;
  bool quitRequested_ = false;
};

}  // namespace lp
