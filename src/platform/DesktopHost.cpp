/*
 * Acts as the game's host on a computer: it checks calls against the known host methods, plays a
 * sponsor card in place of a video, copies shared pictures into a gallery folder and opens
 * folders, mails and web pages through xdg-open. Answers are not given inside a call; Reply queues
 * them and Tick later delivers them to the components on the scene root. Tick also runs the video
 * countdown and collects finished child processes, so all of this stands still while the game is
 * not ticking. Settings come from JSON, where an unknown or ill-typed entry is logged and leaves
 * the defaults in place.
 */
#include "platform/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsTypes.h"
#include "platform/HostMethods.h"
#include "shell/GameConst.h"
#include "shell/GameState.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"

// posix_spawnp wants the environment passed in, and POSIX leaves it to the program to declare this
// variable.
extern char** environ;

namespace lp {

namespace {
namespace fs = std::filesystem;

constexpr const char* kGallerySubfolder = "Lantern Pantry Vale";
constexpr int kSavedText = 10028;  // "Saved!"
constexpr int kQuitText = 10081;   // "Do you want to quit the game?"
constexpr int kParentsText = 10084;  // "Parents can write to us at:"

// The e-mail part of the "about" setting ("phone,email"); "" when it holds no
// plausible address (one word with an @, not read as an option by a program).
std::string ParentsAddress(const std::string& about) {
  // Splits at the first comma only, so a second comma stays in the mail part and fails the check
  // below. Without a comma the whole setting is taken as the address.
  const size_t comma = about.find(',');
  std::string mail = comma == std::string::npos ? about : about.substr(comma + 1);
  // A text of blanks only is emptied here, because erase gets npos as its length. On the next line
  // npos + 1 wraps to 0, and erase(0) is valid on an empty string.
  mail.erase(0, mail.find_first_not_of(" \t"));
  mail.erase(mail.find_last_not_of(" \t") + 1);
  // The result is placed after "mailto:", where ? and & would add header fields and a comma a
  // further recipient.
  const bool plausible = !mail.empty() && mail.front() != '-' && mail.find('@') != std::string::npos &&
                         mail.find_first_of(" \t\r\n,;?&") == std::string::npos;
  return plausible ? mail : "";
}

// An unset variable gives a null pointer, which must not be turned into a std::string; unset and
// empty both become "" here.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// XDG_PICTURES_DIR from the user-dirs file ("$HOME/Pictures" style), or "".
std::string PicturesFromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (config.empty()) return "";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    // Matches only at the start of the line, so a line commented out with # is passed over.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (auto end = value.find('"'); end != std::string::npos) value.resize(end);
    // "$HOME" is five characters long: with home "/home/u", "$HOME/Pictures" becomes "/home/u"
    // plus "/Pictures". A value that is still not absolute is ignored and the search goes on.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return "";
}

// A missing first argument and one that is not a text both give "", which ScanFile reports as no
// picture.
std::string FirstString(const std::vector<HostArg>& args) {
  const auto* s = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
  return s ? *s : "";
}
}  // namespace

namespace {

// The sponsor card's length is a test knob; beyond a minute it would only keep
// the game waiting.
constexpr float kMaxVideoSeconds = 60;

using HostJson = nlohmann::json;

// Reads one member into the settings; false when its value has the wrong type.
using HostKeyReader = std::function<bool(const HostJson&, DesktopHostSettings&)>;

HostKeyReader TextKey(std::string DesktopHostSettings::*field) {
  // The assignment sits behind &&, so a value of the wrong type leaves the field at its default;
  // the comma then makes the whole expression true.
  return [field](const HostJson& v, DesktopHostSettings& s) { return v.is_string() && (s.*field = v, true); };
}

HostKeyReader FlagKey(bool DesktopHostSettings::*field) {
  return [field](const HostJson& v, DesktopHostSettings& s) { return v.is_boolean() && (s.*field = v, true); };
}

// Accepts only the two known words, so a misspelt one is reported instead of being read as
// "close".
bool ReadVideo(const HostJson& v, DesktopHostSettings& s) {
  if (!v.is_string() || (v != "watch" && v != "close")) return false;
  s.watchVideo = v == "watch";
  return true;
}

bool ReadVideoSeconds(const HostJson& v, DesktopHostSettings& s) {
  if (!v.is_number()) return false;
  const double seconds = v.get<double>();
  // Clamped before it is stored: 90 becomes 60 and -5 becomes 0.
  s.videoSeconds = static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(kMaxVideoSeconds)));
  if (seconds != s.videoSeconds)
    log::Warn("host: \"videoSeconds\" {} is outside 0 to {}; using {}", seconds, kMaxVideoSeconds, s.videoSeconds);
  return true;
}

// One bad switch is logged and left out while the others still count, so the result is true for
// any object.
bool ReadSwitches(const HostJson& v, DesktopHostSettings& s) {
  if (!v.is_object()) return false;
  for (auto& [name, on] : v.items()) {
    if (on.is_boolean()) s.switches[name] = on.get<bool>();
    else log::Warn("host: switch \"{}\" needs true or false, not {}; ignored", name, on.dump());
  }
  return true;
}

struct HostKey {
  const char* name;
  const char* expected;  // for the log line when the value does not fit
  HostKeyReader read;
};

// The table is built on first use and kept, so pointers into it stay valid. A new setting needs a
// field in DesktopHostSettings and a row here, whose expected text should describe what its reader
// accepts.
const std::vector<HostKey>& HostKeys() {
  static const std::vector<HostKey> keys = {
      {"guide", "a text", TextKey(&DesktopHostSettings::guide)},
      {"channel", "a text", TextKey(&DesktopHostSettings::channel)},
      {"about", "a text", TextKey(&DesktopHostSettings::about)},
      {"timeUrl", "a text", TextKey(&DesktopHostSettings::timeUrl)},
      {"storeUrl", "a text", TextKey(&DesktopHostSettings::storeUrl)},
      {"picturesDir", "a text", TextKey(&DesktopHostSettings::picturesDir)},
      {"videoReady", "true or false", FlagKey(&DesktopHostSettings::videoReady)},
      {"nativeAds", "true or false", FlagKey(&DesktopHostSettings::nativeAds)},
      {"iconAds", "true or false", FlagKey(&DesktopHostSettings::iconAds)},
      {"moreGames", "true or false", FlagKey(&DesktopHostSettings::moreGames)},
      {"video", "\"watch\" or \"close\"", ReadVideo},
      {"videoSeconds", "a number of seconds", ReadVideoSeconds},
      {"switches", "an object of switch names to true or false", ReadSwitches},
  };
  return keys;
}

const HostKey* FindHostKey(const std::string& name) {
  for (const HostKey& key : HostKeys())
    if (name == key.name) return &key;
  return nullptr;
}

}  // namespace

nlohmann::json DesktopHostSettings::ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    log::Error("host: cannot read settings {}; using the defaults", path);
    return nlohmann::json::object();
  }
  // With exceptions turned off, broken text gives a discarded value. That is not an object either,
  // so it takes the same path as valid JSON of another kind, such as an array.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    log::Error("host: {} is not a JSON object; using the defaults", path);
    return nlohmann::json::object();
  }
  return j;
}

// Starts from the defaults and lets each entry change its own setting. This relies on a reader
// leaving the settings untouched whenever it returns false.
DesktopHostSettings DesktopHostSettings::FromJson(const nlohmann::json& j, const std::string& source) {
  DesktopHostSettings s;
  if (!j.is_object()) return s;
  for (auto& [name, value] : j.items()) {
    const HostKey* key = FindHostKey(name);
    if (!key) log::Warn("host: {} has an unknown key \"{}\"; ignored", source, name);
    else if (!key->read(value, s))
      log::Warn("host: \"{}\" in {} needs {}, not {}; keeping the default", name, source, key->expected, value.dump());
  }
  return s;
}

DesktopHostSettings DesktopHostSettings::Load(const std::string& path) { return FromJson(ReadFile(path), path); }

DesktopHost::DesktopHost(Scene& scene, GameObject* canvas, DesktopHostSettings settings, bool headless)
    : scene_(scene), canvas_(canvas), settings_(std::move(settings)), headless_(headless) {
  // The host registers itself both as the current bridge and as a scene service. The destructor
  // undoes both through scene_, a reference, so the scene has to outlive the host.
  HostBridge::SetCurrent(this);
  scene_.AddService(this);
}

DesktopHost::~DesktopHost() {
  scene_.RemoveService(this);
  // Another host may have been installed in the meantime; that one stays.
  if (HostBridge::Current() == this) HostBridge::SetCurrent(nullptr);
}

// Only queues the three answers, in this order; their handlers run from Tick.
void DesktopHost::AnnounceLaunch() {
  Reply("On_ShowGuide", settings_.guide);
  Reply("On_GetChannelName", settings_.channel);
  Reply("On_GetAboutUsInfo", settings_.about);
}

void DesktopHost::Reply(std::string method, std::string arg, float delay) {
  // The due time is counted on clock_, the sum of the dt values given to Tick, and not on wall
  // time.
  pending_.push_back({clock_ + delay, std::move(method), std::move(arg)});
}

void DesktopHost::Deliver(const std::string& method, const std::string& arg) {
  GameObject* root = GameState::Scene;
  bool taken = false;
  if (root) {
    // By index: a handler may add a component to the root (none is removed while answering).
    const auto& comps = root->components();
    // SendMessage stands before || so that each component gets the message. With taken first, the
    // components after the first taker would be passed over.
    for (size_t i = 0; i < comps.size(); ++i) taken = comps[i]->SendMessage(method, arg) || taken;
  }
  if (!taken) log::Warn("host: nothing on the scene root answers {}({}); ignored", method, arg);
}

bool DesktopHost::Call(const std::string& method, const std::vector<HostArg>& args) {
  // Recorded before the check, so refused calls are in the list too. Arguments are joined with
  // bars: showIcon with 120, 120, 0, 0 becomes "showIcon|120|120|0|0".
  std::string& record = calls_.Add();
  record = method;
  for (auto& a : args) {
    record += "|";
    if (auto* s = std::get_if<std::string>(&a)) record += *s;
    else if (auto* n = std::get_if<int>(&a)) record += std::to_string(*n);
    else record += std::get<bool>(a) ? "true" : "false";
  }
  // The store page is not looked up and is handled by OpenStorePage alone. For other methods a
  // failed lookup gives false, on which AndroidAdsComponent settles several of its waiting
  // callbacks.
  if (method != kStorePageMethod && !FindHostMethod(method, args, false, GameConst::Is_OnLine_Google())) {
    log::Error("host: the host activity has no {}{}; not called", method, JniSignature(args, false));
    return false;
  }
  // Answering through the queue lets the caller finish its own step before its callback runs.
  if (method == "had_Ads_Video") Reply("On_HadVideoAds", settings_.videoReady ? "Y" : "N");
  else if (method == "had_Ads_More") Reply("On_HadMoreAds", settings_.moreGames ? "Y" : "N");
  else if (method == "had_Ads_Native") Reply("On_HadNativeAds", settings_.nativeAds ? "Y" : "N");
  else if (method == "showVideo") {
    if (settings_.videoReady) StartVideo();
    else Reply("On_Barring_Ads", AdsType::Ads_Video);
  } else if (method == "appraise") Reply("On_UserAppraiseComplete", "");
  else if (method == "copyContext") Reply("On_CopyContextComplete", "true");
  else if (method == "scanFile") ScanFile(args);
  else if (method == "onShareView") ShareView(args);
  else if (method == kStorePageMethod) return OpenStorePage();
  else if (method == "gameOver") AskToQuit();
  else if (method == "showParentsMail") MailParents();
  // Interstitials, banners, native and icon ads and contacts show nothing here.
  return true;
}

bool DesktopHost::CallBool(const std::string& method, const std::vector<HostArg>& args) {
  calls_.Add() = method;
  if (!FindHostMethod(method, args, true, GameConst::Is_OnLine_Google())) {
    log::Error("host: the host activity has no {}{}; not called", method, JniSignature(args, true));
    return false;
  }
  // Only the switch query can give true; other methods that pass the lookup answer false.
  if (method != "getSwichState" || args.empty()) return false;
  const auto* key = std::get_if<std::string>(&args[0]);
  if (!key) return false;
  auto it = settings_.switches.find(*key);
  // A switch the settings do not mention counts as on, so only those to be turned off need an
  // entry. The end() test comes first because that iterator must not be dereferenced.
  return it == settings_.switches.end() || it->second;
}

void DesktopHost::StartVideo() {
  // One card at a time: a request made while a card is open changes nothing.
  if (video_) return;
  // A video that is to be closed early lasts 30 % of the full length but at most 1 s: 5 s would
  // give 1.5 and is cut to 1, while 2 s gives 0.6.
  videoLeft_ = settings_.watchVideo ? settings_.videoSeconds : std::min(1.0f, settings_.videoSeconds * 0.3f);
  // Without a canvas no card appears, but a positive time still runs down in Tick and ends in
  // FinishVideo.
  if (!canvas_) return;
  // The sponsor card: a dark veil, a card, a countdown and a close button.
  video_ = scene_.CreateObject("DesktopSponsorCard", canvas_);
  video_->SetAnchors({0, 0}, {1, 1});
  video_->SetOffsetMin({0, 0});
  video_->SetOffsetMax({0, 0});
  auto* veil = video_->AddComponent<Image>();
  veil->color = Color(0.08f, 0.05f, 0.03f, 0.92f);
  GameObject* card = scene_.CreateObject("Card", video_);
  card->SetSize({720, 360});
  auto* cardImg = card->AddComponent<Image>();
  cardImg->SetSpriteByName("popup_frame");
  cardImg->type = Image::Type::Sliced;
  GameObject* title = scene_.CreateObject("Title", card);
  title->SetSize({600, 120});
  title->SetLocalPosition({0, 60, 0});
  auto* t = title->AddComponent<Text>();
  t->text = GameConst::IsChinese() ? "赞助视频" : "A word from our sponsor";
  t->fontSize = 44;
  t->color = Color::Rgb255(92, 52, 28);
  // Tick finds this text by the path "Card/Countdown", so renaming either object would stop the
  // number from being updated.
  GameObject* count = scene_.CreateObject("Countdown", card);
  count->SetSize({600, 100});
  count->SetLocalPosition({0, -50, 0});
  auto* c = count->AddComponent<Text>();
  c->fontSize = 64;
  c->color = Color::Rgb255(214, 96, 44);
  GameObject* close = scene_.CreateObject("Btn_Close", card);
  close->SetSize({88, 94});
  close->SetLocalPosition({330, 150, 0});
  close->AddComponent<Image>()->SetSpriteByName("btn_close");
  close->AddComponent<Button>()->AddListener([this] { CloseVideo(); });
}

// Closing by hand with time left, say 2.4 s, earns no reward, even when the settings say "watch".
void DesktopHost::CloseVideo() { FinishVideo(videoLeft_ <= 0); }

void DesktopHost::FinishVideo(bool watched) {
  if (video_) GameObject::Destroy(video_);
  // StartVideo and Tick both test this pointer, so it has to be null before the next video can
  // start.
  video_ = nullptr;
  videoLeft_ = 0;
  // The reward is queued ahead of the close because On_AdsClosed looks at the flag set by
  // On_AdsRewarded. The close itself is sent whether or not the video was watched.
  if (watched) {
    if (GameConst::Is_OnLine_Google()) Reply("On_AdsRewarded", AdsType::Ads_Video);
    else Reply("On_Rewarded", AdsType::Ads_Video);
  }
  Reply("On_AdsClosed", AdsType::Ads_Video);
}

std::string DesktopHost::GalleryFolder() const {
  std::string home = Env("HOME");
  // The first source that is not empty wins: the setting, the data folder for headless runs, the
  // environment, the user-dirs file, then Pictures under the home folder. With none of them the
  // result is "" and ScanFile gives up.
  std::string pictures = settings_.picturesDir;
  // Headless runs (tests, the bot) keep their pictures in the data folder
  // rather than in the user's own pictures.
  if (pictures.empty() && headless_ && Engine::Current() && !Engine::Current()->config().dataDir.empty())
    pictures = Engine::Current()->config().dataDir + "/Pictures";
  if (pictures.empty()) pictures = Env("XDG_PICTURES_DIR");
  if (pictures.empty()) pictures = PicturesFromUserDirs(home);
  if (pictures.empty() && !home.empty()) pictures = home + "/Pictures";
  if (pictures.empty()) return "";
  std::error_code ec;
  // Open counts on folders being absolute. If the conversion fails, the path is used as it stands.
  fs::path absolute = fs::absolute(pictures, ec);
  return ((ec ? fs::path(pictures) : absolute) / kGallerySubfolder).string();
}

fs::path DesktopHost::GalleryName(const std::string& folder, const std::string& source) {
  // The game always writes the same file; the gallery keeps every shared
  // picture, so each copy is named by when it was shared.
  const fs::path src(source);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r writes into the caller's struct, whereas localtime would use storage shared with
  // other callers.
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = src.stem().string() + "-" + stamp;
  fs::path target = fs::path(folder) / (base + src.extension().string());
  std::error_code ec;
  // The second picture shared within the same second gets "-2" after its time stamp, the third
  // "-3". An error while checking reads as not existing, so it ends the loop.
  for (int n = 2; fs::exists(target, ec); ++n)
    target = fs::path(folder) / (base + "-" + std::to_string(n) + src.extension().string());
  return target;
}

void DesktopHost::ScanFile(const std::vector<HostArg>& args) {
  // Cleared first, so after a failed copy ShareView does not present an earlier picture.
  lastGalleryFile_.clear();
  const std::string source = FirstString(args);
  const std::string folder = GalleryFolder();
  std::error_code ec;
  if (source.empty() || folder.empty() || !fs::is_regular_file(source, ec)) {
    log::Error("host: scanFile: no picture to add to the gallery ({})", source);
    return;
  }
  fs::create_directories(folder, ec);
  fs::path target = GalleryName(folder, source);
  // ec still holds the result of create_directories here, since GalleryName uses an error code of
  // its own. With copy_options::none an existing target is an error and is not overwritten.
  if (!ec) fs::copy_file(source, target, fs::copy_options::none, ec);
  if (ec) {
    log::Error("host: scanFile: cannot copy {} into {}: {}", source, folder, ec.message());
    return;
  }
  lastGalleryFile_ = target.string();
  log::Info("host: the picture is in the gallery: {}", lastGalleryFile_);
}

void DesktopHost::ShareView(const std::vector<HostArg>& args) {
  // The share sheet of a computer: the gallery folder, where the picture can be
  // picked up by any program (mail, chat...).
  const std::string shown = lastGalleryFile_.empty() ? FirstString(args) : lastGalleryFile_;
  const std::string folder = lastGalleryFile_.empty() ? "" : fs::path(lastGalleryFile_).parent_path().string();
  if (!folder.empty() && HasDisplay() && Open(folder)) {
    // Open has just added its child, so back() is that entry. The path is captured by value
    // because lastGalleryFile_ may have changed by the time the child ends.
    children_.back().ifFailed = [this, shown] { ShowSavedPath(shown); };
    return;
  }
  // Open records a target only after a successful start, so it is not entered twice here.
  if (!folder.empty()) opened_.push_back(folder);
  ShowSavedPath(shown);
}

void DesktopHost::AskToQuit() {
  // The computer's back key on the title screen: ask, then close the game.
  if (!UIComponent::Instan) {
    // Without a UI there is nobody to ask, so the request is taken as confirmed. Here and in the
    // dialog only a flag is raised; the game is not ended on the spot.
    quitRequested_ = true;
    return;
  }
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kQuitText), TipsPopUpType::TwoConfrinAndCancelButton, false,
                       "", [this] { quitRequested_ = true; }, nullptr, nullptr);
}

void DesktopHost::MailParents() {
  const std::string mail = ParentsAddress(settings_.about);
  if (mail.empty()) {
    log::Error("host: no e-mail address for parents in the about setting: {}", settings_.about);
    return;
  }
  // A new mail in the desktop's mail program; without one (or a display) the address is shown.
  if (HasDisplay() && Open("mailto:" + mail)) {
    // There are two ways to the fallback: if xdg-open cannot be started, the address is shown at
    // once below; if it starts and fails later, ReapChildren runs this callback.
    children_.back().ifFailed = [this, mail] { ShowParentsAddress(mail); };
    return;
  }
  opened_.push_back("mailto:" + mail);
  ShowParentsAddress(mail);
}

void DesktopHost::ShowParentsAddress(const std::string& mail) {
  // Logged before the UI test, so a run without a UI still gives the address.
  log::Info("host: parents can write to {}", mail);
  if (!UIComponent::Instan) return;
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kParentsText) + "\n" + mail,
                       TipsPopUpType::OneConfrimButton, false, "", nullptr, nullptr, nullptr);
}

bool DesktopHost::OpenStorePage() {
  const std::string& url = settings_.storeUrl;
  // rfind with position 0 tests the beginning only. Requiring a web scheme keeps local paths and
  // texts that look like options away from xdg-open.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    log::Error("host: the store page address is not a web address: {}", url);
    return false;
  }
  if (HasDisplay()) {
    // True means that xdg-open was started; no failure callback is set, so a later failure of the
    // program goes unreported.
    if (Open(url)) return true;
    log::Error("host: cannot open the store page {}", url);
    return false;
  }
  opened_.push_back(url);
  log::Info("host: the store page would open: {}", url);
  return true;
}

bool DesktopHost::HasDisplay() const {
  // Either an X11 or a Wayland display will do, and a variable that is set but empty counts as
  // missing.
  return !headless_ && (!Env("DISPLAY").empty() || !Env("WAYLAND_DISPLAY").empty());
}

bool DesktopHost::Open(const std::string& target) {
  // An argument vector, never a shell: the target cannot change the command.
  // Folders are absolute and addresses start with a scheme, so the target is
  // never read as an option either.
  std::string program = "xdg-open";
  // The call expects a null-terminated array of non-const pointers but does not change the
  // strings, which is why the const_cast is acceptable.
  std::vector<char*> argv = {program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  // The error number is the return value and errno is not the place to look, hence strerror(err)
  // below. The program is searched for along PATH.
  int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    log::Error("host: cannot start xdg-open for {}: {}", target, std::strerror(err));
    return false;
  }
  opened_.push_back(target);
  // The process id is kept so that ReapChildren can collect the child, which would otherwise
  // remain as a zombie after it ends.
  children_.push_back({static_cast<int>(pid), nullptr});
  return true;
}

void DesktopHost::ReapChildren() {
  // The index moves on only for a child that is still running; after an erase the next entry has
  // already slid into position i.
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    // With WNOHANG the call returns 0 at once for a running child, so the frame does not wait for
    // it.
    pid_t done = waitpid(children_[i].pid, &status, WNOHANG);
    if (done == 0) {
      ++i;
      continue;
    }
    // The exit status is meaningful only after a normal exit, so WIFEXITED has to be tested first.
    // A failed waitpid and death by a signal count as failures too.
    bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    // Taken out, and the entry erased, before it runs, so that the callback may add to children_
    // without upsetting this loop.
    std::function<void()> ifFailed = std::move(children_[i].ifFailed);
    children_.erase(children_.begin() + static_cast<long>(i));
    if (failed && ifFailed) ifFailed();
  }
}

void DesktopHost::ShowSavedPath(const std::string& path) {
  log::Info("host: the shared picture: {}", path);
  if (!UIComponent::Instan) return;
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kSavedText) + "\n" + path, TipsPopUpType::OneConfrimButton,
                       false, "", nullptr, nullptr, nullptr);
}

void DesktopHost::Tick(float dt) {
  clock_ += dt;
  if (!children_.empty()) ReapChildren();
  // Testing video_ as well covers a card whose length is 0: it ends on its first tick, although no
  // time is left.
  if (videoLeft_ > 0 || video_) {
    videoLeft_ -= dt;
    // Rounded up, so 2.3 s left shows 3, and 0 appears only when the time is over; max hides the
    // overshoot of the last step.
    if (video_)
      if (auto* count = video_->Find("Card/Countdown"))
        count->GetComponent<Text>()->text = std::to_string(std::max(0, static_cast<int>(std::ceil(videoLeft_))));
    // At the natural end the setting decides on the reward: a run set to "close" only gets the
    // close answer.
    if (videoLeft_ <= 0) FinishVideo(settings_.watchVideo);
  }
  if (pending_.empty()) return;
  // Answers arrive in order; an answer may cause new calls (and answers).
  // Both lists keep their storage, so the regular answers (the video check) allocate nothing.
  due_.swap(pending_);
  // A handler's new answers go into pending_, not into the list being walked, so they cannot
  // disturb the loop and wait for a later tick. Entries not yet due are moved back in their old
  // order.
  for (auto& p : due_) {
    // The small margin absorbs rounding in the summed clock, so an answer due right now is not put
    // off by a tick.
    if (p.due <= clock_ + 1e-9) Deliver(p.method, p.arg);
    else pending_.push_back(std::move(p));
  }
  due_.clear();
}

}  // namespace lp
