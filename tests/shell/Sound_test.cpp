/*
 * Plays sounds through SoundSystem and SoundComponent inside a whole headless game, then reads
 * clip, volume and play state back from the AudioSource objects. Five short players share the
 * PlaySound requests, while the loop, the music and Sound_Relish have a source each. The fixture
 * runs 90 frames first, so the home music is already playing when a test begins. The switch in
 * UserBagcomponent decides whether play requests are heard; teardown turns it back on before the
 * base fixture destroys the game.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/UserBagcomponent.h"
#include "shell/SoundComponent.h"
#include "shell/SoundSystem.h"
#include "support/GameFixture.h"

namespace lp {
namespace {

// Sound ids of the sound table and their clips.
constexpr int kFanfare = 17;  // "unlock_fanfare", 1.8 s
constexpr int kWhoosh = 16;   // "share_whoosh", 0.5 s
constexpr int kClick = 18;    // "ui_click"
constexpr int kEating = 19;   // "eat_munch_loop"
constexpr int kStirring = 20; // "stir_bowl_loop"
constexpr int kHomeMusic = 34;
constexpr int kCounterMusic = 35;

class SoundTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // start-up: the home music starts
  }
  void TearDown() override {
    if (UserBagcomponent::Instan) UserBagcomponent::Instan->SetOpen_Voice(true);
    GameFixture::TearDown();
  }
  SoundComponent& sound() { return *SoundComponent::Instan; }
  AudioSource& player(int i) { return *sound().soundPlayers()[static_cast<size_t>(i)]; }
  // Reaches the source through the scene by tag and child name; both objects must exist, as the
  // results are dereferenced unchecked.
  AudioSource& relish() {
    GameObject* host = game->engine().scene().FindWithTag("SoundPlayer");
    return *host->Find("Sound_Relish")->GetComponent<AudioSource>();
  }
  int BusyShortPlayers() {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += player(i).isPlaying() ? 1 : 0;
    return n;
  }
  // Waits (at most a few seconds of game time) until no short sound plays.
  void WaitForQuiet() {
    // 300 frames are 5 seconds at 60 frames a second, longer than the 1.8 s fanfare.
    for (int i = 0; i < 300 && BusyShortPlayers() > 0; ++i) Frames(1);
    ASSERT_EQ(BusyShortPlayers(), 0);
  }
  bool AnyShortPlayerHolds(const std::string& clip) {
    for (int i = 0; i < 5; ++i)
      if (player(i).clip() == clip) return true;
    return false;
  }
  void SetSwitch(bool on) { UserBagcomponent::Instan->SetOpen_Voice(on); }
};

// Five requests without a frame between them fill players 0 to 4 in order. The sixth finds none
// idle, so it replaces no clip and currentAudioSource stays on player 4. Two seconds outlast the
// 1.8 s clip, after which the search starts at player 0 again.
TEST_F(SoundTest, ShortSoundsTakeTheFirstIdlePlayerAndASixthIsDropped) {
  WaitForQuiet();
  for (int i = 0; i < 5; ++i) {
    SoundSystem::PlaySound(kFanfare);
    EXPECT_TRUE(player(i).isPlaying()) << i;
    EXPECT_EQ(player(i).clip(), "Sound/unlock_fanfare") << i;
    EXPECT_FALSE(player(i).loop());
    EXPECT_EQ(sound().currentAudioSource, &player(i));
  }
  SoundSystem::PlaySound(kWhoosh);
  EXPECT_FALSE(AnyShortPlayerHolds("Sound/share_whoosh"));
  EXPECT_EQ(sound().currentAudioSource, &player(4));
  Frames(1);
  EXPECT_EQ(BusyShortPlayers(), 5);
  // Once they have finished the first player is free again.
  Seconds(2);
  SoundSystem::PlaySound(kWhoosh);
  EXPECT_EQ(player(0).clip(), "Sound/share_whoosh");
  EXPECT_TRUE(player(0).isPlaying());
}

// The loop starts before the switch goes off, so there is a clip that the refused requests could
// wrongly replace and something left to pause and stop.
TEST_F(SoundTest, SwitchOffSilencesPlayRequestsButStopStillStops) {
  WaitForQuiet();
  sound().PlaySound_Loop(kEating, 1);
  ASSERT_TRUE(sound().loopPlayer()->isPlaying());
  std::string music = sound().bgm()->clip();
  SetSwitch(false);
  SoundSystem::PlaySound(kClick);
  SoundSystem::PlayBgm(kCounterMusic);
  sound().PlaySound_Loop(kStirring, 1);
  sound().PlaySound_Reish(kStirring, 1);
  EXPECT_EQ(BusyShortPlayers(), 0);
  EXPECT_EQ(sound().bgm()->clip(), music);
  EXPECT_EQ(sound().loopPlayer()->clip(), "Sound/eat_munch_loop");
  EXPECT_FALSE(relish().isPlaying());
  // Pause and stop work with the switch off.
  sound().PausePlaySound_Loop(kEating);
  EXPECT_TRUE(sound().loopPlayer()->isPaused());
  sound().ContinuePlaySound_Loop(kEating);
  EXPECT_TRUE(sound().loopPlayer()->isPaused()) << "continuing is a play request";
  sound().StopPlaySound_Loop();
  EXPECT_FALSE(sound().loopPlayer()->isPlaying());
  EXPECT_FALSE(sound().loopPlayer()->isPaused());
}

// Pause and continue take a sound id and act when its clip is the one the loop player holds; the
// stirring id leaves the eating loop as it was.
TEST_F(SoundTest, LoopPausesAndContinuesOnlyForItsOwnClip) {
  sound().PlaySound_Loop(kEating, 0.5f);
  AudioSource& loop = *sound().loopPlayer();
  EXPECT_FLOAT_EQ(loop.volume(), 0.5f);
  sound().PausePlaySound_Loop(kStirring);
  EXPECT_TRUE(loop.isPlaying());
  sound().PausePlaySound_Loop(kEating);
  EXPECT_TRUE(loop.isPaused());
  sound().ContinuePlaySound_Loop(kStirring);
  EXPECT_TRUE(loop.isPaused());
  sound().ContinuePlaySound_Loop(kEating);
  EXPECT_TRUE(loop.isPlaying());
}

TEST_F(SoundTest, SwitchingOffAndOnAgainRestoresEffectAndMusicVolumes) {
  auto volumes = [this] {
    // Index 0 is the music, 1 the loop, 2 the relish source and 3 to 7 the short players. The
    // checks below rely on the music coming first.
    std::vector<float> v = {sound().bgm()->volume(), sound().loopPlayer()->volume(), relish().volume()};
    for (int i = 0; i < 5; ++i) v.push_back(player(i).volume());
    return v;
  };
  // Off: silence first, then the switch.
  sound().Voice_Close();
  SetSwitch(false);
  for (float v : volumes()) EXPECT_FLOAT_EQ(v, 0);
  // On: the switch first, so the music request afterwards is heard.
  SetSwitch(true);
  sound().Voice_Open();
  SoundSystem::PlayBgm(kCounterMusic);
  sound().ChangeVolume_Bgm(0.7f);
  std::vector<float> v = volumes();
  EXPECT_FLOAT_EQ(v[0], 0.7f);
  for (size_t i = 1; i < v.size(); ++i) EXPECT_FLOAT_EQ(v[i], 1) << i;
  EXPECT_EQ(sound().bgm()->clip(), "Sound/music_counter");
  EXPECT_TRUE(sound().bgm()->isPlaying());
}

// The playback position tells a restart from a continued clip: asking for the home music again
// must not move it back. A real change starts near zero, about 0.017 s after one frame, hence the
// 0.1 s bound.
TEST_F(SoundTest, PlayBgmOfTheClipAlreadyPlayingDoesNotRestartIt) {
  AudioSource& bgm = *sound().bgm();
  ASSERT_EQ(bgm.clip(), "Sound/music_home") << "the home page starts its music";
  ASSERT_TRUE(bgm.isPlaying());
  Seconds(1);
  float before = bgm.time();
  ASSERT_GT(before, 0.5f);
  SoundSystem::PlayBgm(kHomeMusic);
  Frames(1);
  EXPECT_GE(bgm.time(), before);
  SoundSystem::PlayBgm(kCounterMusic);
  Frames(1);
  EXPECT_EQ(bgm.clip(), "Sound/music_counter");
  EXPECT_LT(bgm.time(), 0.1f);
  EXPECT_TRUE(bgm.loop());
}

// An unknown id throws, unlike a request that finds all short players busy, which is dropped
// silently.
TEST_F(SoundTest, AnUnknownSoundIdIsAnError) {
  EXPECT_THROW(SoundSystem::PlaySound(9999), std::exception);
  EXPECT_THROW(SoundSystem::PlayBgm(9999), std::exception);
}

}  // namespace
}  // namespace lp
