#include "platform/DesktopHost.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsTypes.h"
#include "shell/Game.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

DesktopHostSettings DesktopHostSettings::Load(const std::string& path) {
  DesktopHostSettings s;
  std::ifstream in(path);
  if (!in) {
    log::Error("host: cannot read settings {}; using the defaults", path);
    return s;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    log::Error("host: {} is not a JSON object; using the defaults", path);
    return s;
  }
  auto str = [&](const char* k, std::string& v) { if (j.contains(k) && j[k].is_string()) v = j[k]; };
  auto boolean = [&](const char* k, bool& v) { if (j.contains(k) && j[k].is_boolean()) v = j[k]; };
  str("guide", s.guide);
  str("channel", s.channel);
  str("about", s.about);
  str("timeUrl", s.timeUrl);
  boolean("videoReady", s.videoReady);
  boolean("nativeAds", s.nativeAds);
  boolean("iconAds", s.iconAds);
  boolean("moreGames", s.moreGames);
  if (j.contains("video") && j["video"].is_string()) s.watchVideo = j["video"] != "close";
  if (j.contains("videoSeconds") && j["videoSeconds"].is_number()) s.videoSeconds = j["videoSeconds"];
  if (j.contains("switches") && j["switches"].is_object())
    for (auto& [k, v] : j["switches"].items())
      if (v.is_boolean()) s.switches[k] = v.get<bool>();
  return s;
}

DesktopHost::DesktopHost(Scene& scene, GameObject* canvas, DesktopHostSettings settings, bool headless)
    : scene_(scene), canvas_(canvas), settings_(std::move(settings)), headless_(headless) {
  HostBridge::SetCurrent(this);
  scene_.AddService(this);
}

DesktopHost::~DesktopHost() {
  scene_.RemoveService(this);
  if (HostBridge::Current() == this) HostBridge::SetCurrent(nullptr);
}

void DesktopHost::AnnounceLaunch() {
  Reply("On_ShowGuide", settings_.guide);
  Reply("On_GetChannelName", settings_.channel);
  Reply("On_GetAboutUsInfo", settings_.about);
}

void DesktopHost::Reply(std::string method, std::string arg, float delay) {
  pending_.push_back({clock_ + delay, std::move(method), std::move(arg)});
}

void DesktopHost::Deliver(const std::string& method, const std::string& arg) {
  GameObject* root = Game::Scene;
  bool taken = false;
  if (root) {
    auto comps = root->components();
    for (auto& c : comps) taken = c->SendMessage(method, arg) || taken;
  }
  if (!taken) log::Warn("host: nothing on the scene root answers {}({}); ignored", method, arg);
}

void DesktopHost::Call(const std::string& method, const std::vector<HostArg>& args) {
  std::string record = method;
  for (auto& a : args) {
    record += "|";
    if (auto* s = std::get_if<std::string>(&a)) record += *s;
    else if (auto* n = std::get_if<int>(&a)) record += std::to_string(*n);
    else record += std::get<bool>(a) ? "true" : "false";
  }
  calls_.push_back(record);
  if (method == "had_Ads_Video") Reply("On_HadVideoAds", settings_.videoReady ? "Y" : "N");
  else if (method == "had_Ads_More") Reply("On_HadMoreAds", settings_.moreGames ? "Y" : "N");
  else if (method == "had_Ads_Native") Reply("On_HadNativeAds", settings_.nativeAds ? "Y" : "N");
  else if (method == "showVideo") {
    if (settings_.videoReady) StartVideo();
    else Reply("On_Barring_Ads", AdsType::Ads_Video);
  } else if (method == "appraise") Reply("On_UserAppraiseComplete", "");
  else if (method == "copyContext") Reply("On_CopyContextComplete", "true");
  // Interstitials, banners, native and icon ads, sharing and contacts show nothing here.
}

bool DesktopHost::CallBool(const std::string& method, const std::vector<HostArg>& args) {
  calls_.push_back(method);
  if (method != "getSwichState" || args.empty()) return false;
  const auto* key = std::get_if<std::string>(&args[0]);
  if (!key) return false;
  auto it = settings_.switches.find(*key);
  return it == settings_.switches.end() || it->second;
}

void DesktopHost::StartVideo() {
  if (video_) return;
  videoLeft_ = settings_.watchVideo ? settings_.videoSeconds : std::min(1.0f, settings_.videoSeconds * 0.3f);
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

void DesktopHost::CloseVideo() { FinishVideo(videoLeft_ <= 0); }

void DesktopHost::FinishVideo(bool watched) {
  if (video_) GameObject::Destroy(video_);
  video_ = nullptr;
  videoLeft_ = 0;
  if (watched) {
    if (GameConst::Is_OnLine_Google()) Reply("On_AdsRewarded", AdsType::Ads_Video);
    else Reply("On_Rewarded", AdsType::Ads_Video);
  }
  Reply("On_AdsClosed", AdsType::Ads_Video);
}

void DesktopHost::Tick(float dt) {
  clock_ += dt;
  if (videoLeft_ > 0 || video_) {
    videoLeft_ -= dt;
    if (video_)
      if (auto* count = video_->Find("Card/Countdown"))
        count->GetComponent<Text>()->text = std::to_string(std::max(0, static_cast<int>(std::ceil(videoLeft_))));
    if (videoLeft_ <= 0) FinishVideo(settings_.watchVideo);
  }
  if (pending_.empty()) return;
  // Answers arrive in order; an answer may cause new calls (and answers).
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& p : due) {
    if (p.due <= clock_ + 1e-9) Deliver(p.method, p.arg);
    else pending_.push_back(p);
  }
}

}  // namespace lp
