#include "game/Game.h"

#include <algorithm>

#include "cooking/prep/CutTextureComponent.h"
#include "cooking/toolkit/GesturesTool.h"
#include "data/ReadExcelHelper.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "meta/ShareComponent.h"
#include "platform/AndroidAdsComponent.h"
#include "platform/ChinaBannerControl.h"
#include "player/ReadGameDataHelper.h"
#include "player/RequestTimeWedComponent.h"
#include "player/SaveDataType.h"
#include "player/SaveEncoding.h"
#include "player/SaveGameDataHelper.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "restaurant/PersonPool.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SpriteAssestComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"

namespace lp {

std::string Game::ConfiguredLine = OnLineType::Google;

namespace {
const char* kLastLoginKey = SaveDataType::UserLastLogin_WeeHoursTimestamp;
}  // namespace

void Game::Awake() {
  // The line is a fixed value of the build: set before any manager asks for it.
  GameConst::LineType = ConfiguredLine;
  Scene = gameObject();
  StartupLog().clear();
  lp::Scene* scene = gameObject()->scene();
  Root = scene ? scene->FindByName("Root") : nullptr;
  AttachManagers();
  RegisterMethod("On_ShowGuide", std::function<void(const std::string&)>([this](const std::string& s) { On_ShowGuide(s); }));
  RegisterMethod("On_GetChannelName", std::function<void(const std::string&)>([this](const std::string& s) { On_GetChannelName(s); }));
  RegisterMethod("On_GetAboutUsInfo", std::function<void(const std::string&)>([this](const std::string& s) { On_GetAboutUsInfo(s); }));

  ReadExcelHelper::Instacne->LoadingExcelData(Resources::Get().root());
  // Without its tables the game would start with no dishes or texts and save
  // on top of the player's progress; the app reports the problems and stops.
  if (!ReadExcelHelper::Instacne->UnreadableProblems().empty()) {
    StartupLog().push_back("tables unreadable");
    return;
  }
  StartupLog().push_back("tables");
  if (!ReadExcelHelper::Instacne->GuideIdList().empty()) {
    auto& ids = ReadExcelHelper::Instacne->GuideIdList();
    GameConst::MaxGuideStepId = *std::max_element(ids.begin(), ids.end());
  }
  SpriteAssestComponent::Instan->LoadSpriteAssest();
  StartupLog().push_back("atlases");
  ReadGameDataHelper::ReadLog().clear();
  ReadGameDataHelper::ReadUserUnlockFoodId();
  ReadGameDataHelper::ReadUserFoodDataBag();
  ReadGameDataHelper::ReadLuaguageType();
  ReadGameDataHelper::ReadUserFreeFoodItemData();
  ReadGameDataHelper::ReadUserOtherInfo();
  StartupLog().push_back("save");
  PersonPool::LoadPerson();
  StartupLog().push_back("customers");
}

void Game::AttachManagers() {
  GameObject* o = gameObject();
  o->AddComponent<ViewControlComponent>();
  o->AddComponent<AndroidAdsComponent>();
  o->AddComponent<UserBagcomponent>();
  o->AddComponent<ReadExcelHelper>();
  o->AddComponent<SpriteAssestComponent>();
  o->AddComponent<GesturesTool>();
  o->AddComponent<UIComponent>();
  o->AddComponent<SoundComponent>();
  o->AddComponent<CutTextureComponent>();
  o->AddComponent<LanguageComponent>();
  // The language of this start is saved before the save is read back.
  SaveGameDataHelper::SaveGameLaguageType(LanguageComponent::GetCurrentLanguageType(LanguageComponent::DeviceLanguage));
  o->AddComponent<ShareComponent>();
  o->AddComponent<RequestTimeWedComponent>();
  o->AddComponent<EffectComponent>();
  o->AddComponent<ChinaBannerControl>();
  StartupLog().push_back("managers");
}

void Game::Start() {
  // A rated player's rotation loses the rating popup whatever the cook count.
  if (UserBagcomponent::Instan && (UserBagcomponent::CookCount() >= 10 || UserBagcomponent::UserHasAppraise()))
    SetPopViewRotate();
  if (GameConst::Is_OnLine_Chinese()) {
    UIComponent::Instan->ShowByKey(UIType::UITips_Copyright_Panel);
  } else {
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
    UIComponent::Instan->ShowByKey(UIType::HomeView);
  }
  StartupLog().push_back("first view");
  AndroidAdsComponent::Instan->GameStart();
  OnJudegUserState();
}

void Game::OnDestroy() {
  if (Scene == gameObject()) Scene = nullptr;
}

// The stored value is always the local midnight (Unix seconds) that ends the day
// of the last start; a current time past it means a new day has begun.
void Game::OnJudegUserState() {
  Prefs* store = SaveGameDataHelper::Store();
  if (!store) return;
  if (!store->HasKey(kLastLoginKey)) {
    SystemTimeHelper::GetNow_ZeroTimerStamp([](int64_t midnight) {
      SaveGameDataHelper::SaveUserLastLogin_WeeHoursTimestamp(midnight);
      StartupLog().push_back("day check");
    });
    return;
  }
  SystemTimeHelper::GetTimerStamp([](int64_t now) {
    Prefs* store = SaveGameDataHelper::Store();
    if (!store) return;
    // A garbled stamp reads as 0: the day counts as past and a good one is stored.
    save::Problems problems;
    int64_t stored = save::DecodeStamp(kLastLoginKey, store->GetString(kLastLoginKey, "0"), 0, problems);
    for (auto& p : problems) Log::LogErr(p);
    if (!problems.empty()) store->KeepCopyBeforeOverwrite(kLastLoginKey);
    if (stored < now) {
      Log::LogInfo("玩家距离上一次登录游戏过去了一天");
      SaveGameDataHelper::SaveUserLastLogin_WeeHoursTimestamp(SystemTimeHelper::GetDay_ZeroTimerSpan(now));
    }
    StartupLog().push_back("day check");
  });
}

void Game::SetPopViewRotate() { GameState::SetPopViewRotate(UserBagcomponent::UserHasAppraise()); }

void Game::On_ShowGuide(const std::string& text) {
  ShowGuide = text == "Y";
  Log::LogInfo(fmt::format("是否展示新手引导：=========> {0}", ShowGuide));
}

void Game::On_GetChannelName(const std::string& text) { GameConst::GameChannelName = text; }
void Game::On_GetAboutUsInfo(const std::string& text) { GameConst::AboutUs = text; }

}  // namespace lp
