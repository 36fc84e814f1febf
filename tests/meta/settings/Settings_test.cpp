#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "support/PopupFixture.h"
#include "meta/settings/Tips_SettingComponent.h"
#include "shell/SoundComponent.h"

namespace lp {
namespace {

const std::string kSettings = UIType::UITips_SettingView;
const std::string kRoot = "UITips_Setting_Panel/Img_Bg/";
const std::string kKnob = "Img_Bg/Voice/Voice_Bg/Btn_ChangeVoice";

class SettingsTest : public test::PopupFixture {
 protected:
  Tips_SettingComponent* Settings() { return ui().GetView<Tips_SettingComponent>(kSettings); }
  // The Google line has no settings button on the counter: the popup is shown as the counter would.
  virtual void OpenSettings() {
    ui().ShowByKey(kSettings);
    Seconds(0.5f);
    ASSERT_TRUE(Shown(kSettings));
  }
  float KnobX() { return Find(kSettings, kKnob)->localPosition().x; }
  float StopX(const char* stop) { return Find(kSettings, std::string("Img_Bg/Voice/Voice_Bg/") + stop)->localPosition().x; }
  bool TapKnob() { return TapPath(kRoot + "Voice/Voice_Bg/Btn_ChangeVoice"); }
  SoundComponent& sound() { return *SoundComponent::Instan; }
};

TEST_F(SettingsTest, OnTheGoogleLineTheAboutButtonShowsAndTheUserCentreDoesNot) {
  OpenSettings();
  EXPECT_TRUE(Active(kSettings, "Img_Bg/Btn_AboutUs"));
  EXPECT_FALSE(Active(kSettings, "Img_Bg/Btn_UserCenter"));
  // Alone in its row, the about button sits in the middle.
  EXPECT_FLOAT_EQ(Find(kSettings, "Img_Bg/Btn_AboutUs")->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(KnobX(), StopX("txt_Open"));
  Shot("settings_google.png");
}

TEST_F(SettingsTest, ASecondTapIsIgnoredUntilTheKnobHasArrived) {
  OpenSettings();
  ASSERT_TRUE(UserBagcomponent::Open_Voice());
  ASSERT_TRUE(TapKnob());
  Seconds(0.1f);
  ASSERT_TRUE(TapKnob());  // the press effect is still running: ignored
  const float open = StopX("txt_Open");
  ASSERT_TRUE(RunUntil([&] { return KnobX() != open; }, 1));
  EXPECT_FALSE(Settings()->canClick);
  ASSERT_TRUE(TapKnob());  // the knob is on its way (0.1 s): ignored too
  Seconds(1);
  EXPECT_FALSE(UserBagcomponent::Open_Voice());
  EXPECT_FLOAT_EQ(KnobX(), StopX("txt_Close"));
  EXPECT_TRUE(Settings()->canClick);
  EXPECT_FLOAT_EQ(sound().bgm()->volume(), 0);
  Shot("settings_off.png");

  // Once it has arrived, the next tap switches back.
  ASSERT_TRUE(TapKnob());
  Seconds(1);
  EXPECT_TRUE(UserBagcomponent::Open_Voice());
  EXPECT_FLOAT_EQ(KnobX(), StopX("txt_Open"));
}

TEST_F(SettingsTest, TurningSoundOnRestartsTheCounterMusicAtSevenTenths) {
  OpenSettings();
  const std::string counterMusic = sound().bgm()->clip();  // the counter started music 35
  ASSERT_FALSE(counterMusic.empty());
  ASSERT_TRUE(TapKnob());
  Seconds(1);
  ASSERT_FALSE(UserBagcomponent::Open_Voice());
  for (AudioSource* p : sound().soundPlayers()) EXPECT_FLOAT_EQ(p->volume(), 0);
  sound().bgm()->SetClip("Sound/elsewhere");  // something else went on the music player meanwhile

  ASSERT_TRUE(TapKnob());
  Seconds(1);
  EXPECT_TRUE(UserBagcomponent::Open_Voice());
  EXPECT_EQ(sound().bgm()->clip(), counterMusic);
  EXPECT_TRUE(sound().bgm()->isPlaying());
  EXPECT_FLOAT_EQ(sound().bgm()->volume(), Tips_SettingComponent::kMusicVolume);
  for (AudioSource* p : sound().soundPlayers()) EXPECT_FLOAT_EQ(p->volume(), 1);
}

TEST_F(SettingsTest, TheSwitchStateIsSavedForTheNextGame) {
  OpenSettings();
  ASSERT_TRUE(TapPath(kRoot + "Voice/Voice_Bg"));  // the track works the knob too
  Seconds(1);
  ASSERT_FALSE(UserBagcomponent::Open_Voice());
  Restart();
  EXPECT_FALSE(UserBagcomponent::Open_Voice());
  OpenSettings();
  EXPECT_FLOAT_EQ(KnobX(), StopX("txt_Close"));
}

TEST_F(SettingsTest, CloseGoesBackToTheCounter) {
  Counter()->canClick = false;  // as the counter's button leaves it
  OpenSettings();
  ASSERT_TRUE(TapPath(kRoot + "Btn_Close"));
  ASSERT_TRUE(TapPath(kRoot + "Btn_Close"));  // one close is enough
  Seconds(0.8f);
  EXPECT_FALSE(Shown(kSettings));
  EXPECT_TRUE(Shown(UIType::MainView));
  EXPECT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
}

// The Chinese line: the counter's settings button, the user centre, the about switch.
class SettingsChineseTest : public SettingsTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::string Line() const override { return "chinese"; }
  void OpenSettings() override {
    ASSERT_TRUE(TapPath("UIMain_Panel/Left/Setting_Btn"));
    Seconds(0.8f);
    ASSERT_TRUE(Shown(kSettings));
  }
};

TEST_P(SettingsChineseTest, TheUserCentreShowsAndTheAboutButtonFollowsItsSwitch) {
  const bool aboutOn = GetParam();
  hostSettings().switches["kefu"] = aboutOn;
  OpenSettings();
  EXPECT_TRUE(Active(kSettings, "Img_Bg/Btn_UserCenter"));
  EXPECT_EQ(Active(kSettings, "Img_Bg/Btn_AboutUs"), aboutOn);
  if (aboutOn) Shot("settings_chinese.png");
  ASSERT_TRUE(TapPath(kRoot + "Btn_UserCenter"));
  Seconds(0.5f);
  EXPECT_EQ(HostCalls("showUserCenter"), 1);
  EXPECT_TRUE(Settings()->canClick);
  EXPECT_TRUE(Shown(kSettings));
}

INSTANTIATE_TEST_SUITE_P(AboutSwitch, SettingsChineseTest, ::testing::Bool());

}  // namespace
}  // namespace lp
