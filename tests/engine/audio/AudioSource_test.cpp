/*
 * Drives sound players through a scene stepped by hand at 1/60 s, so that the end of a clip falls
 * on a frame known beforehand. The fixture writes short clips of known length, starts the audio
 * system without a device and adds it to the scene as a service; each step then moves the players'
 * time on. The tests at the end build their own system to cover its shutdown, a device that cannot
 * be opened, and SDL's dummy driver, where a clip ends in real time. The system has to be added to
 * the scene before stepping and removed while both still exist.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "SoundFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// Lengths turn into frames by multiplying by 60: 0.1 s is 6 frames and 0.5 s is 30.
constexpr float kFrame = 1 / 60.f;

// Clips of known length at 8 kHz mono: frames / 8000 seconds.
void WriteClip(const std::string& root, const std::string& name, uint32_t frames, const char* ext = ".wav") {
  // The arguments are sample rate, channels, bits per sample and frames. The tests name the clip
  // without its extension, as in "Sound/tenth".
  test::WriteFile(root + "/Sound/" + name + ext, test::Wav({8000, 1, 16, frames}));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = test::TempDir("audio");
    WriteClip(root, "tenth", 800);     // 0.1 s
    WriteClip(root, "half", 4000);     // 0.5 s
    WriteClip(root, "quarter", 2000);  // 0.25 s
    WriteClip(root, "second", 8000);   // 1.0 s
    // The second argument asks for silent running. False is the expected answer here: Init returns
    // true only when a real device is in use.
    EXPECT_FALSE(audio.Init(root, true));
    scene.AddService(&audio);
  }
  // The service is taken out while scene and system both still exist.
  void TearDown() override { scene.RemoveService(&audio); }

  // Makes a player on an object of its own, with the clip set but not started. The scene owns the
  // object, so the pointer must not be used after the scene or the object is gone.
  AudioSource* Player(const std::string& name, const std::string& clip = {}, bool loop = false) {
    auto* source = scene.CreateObject(name)->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    return source;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }

  std::string root;
  AudioSystem audio;  // declared before the scene: players go first
  Scene scene;
};

// The game's rule for short sounds: the first of its players that is not playing.
int PlayOnFreePlayer(const std::vector<AudioSource*>& players, const std::string& clip) {
  // The search runs in list order and returns the index of the player it started, or -1 when all
  // are busy. In that case the sound is dropped: nothing is queued and no player is interrupted.
  for (size_t i = 0; i < players.size(); ++i) {
    if (players[i]->isPlaying()) continue;
    players[i]->SetClip(clip);
    players[i]->SetLoop(false);
    players[i]->Play();
    return static_cast<int>(i);
  }
  return -1;
}

TEST_F(AudioSourceTest, SixthShortSoundFindsAllFivePlayersBusyUntilOneEnds) {
  std::vector<AudioSource*> players;
  // Names count from 1 and indexes from 0, so players[2] is the object "Sound3".
  for (int i = 1; i <= 5; ++i) players.push_back(Player("Sound" + std::to_string(i)));
  std::vector<int> picked;
  // The short clip goes to the third player, so a place in the middle becomes free first.
  for (const char* clip : {"Sound/second", "Sound/second", "Sound/half", "Sound/second", "Sound/second"})
    picked.push_back(PlayOnFreePlayer(players, clip));
  EXPECT_EQ(picked, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(PlayOnFreePlayer(players, "Sound/tenth"), -1);
  EXPECT_EQ(audio.playingCount(), 5);

  Frames(30);  // the half-second clip on player 3 is over
  EXPECT_FALSE(players[2]->isPlaying());
  EXPECT_EQ(audio.playingCount(), 4);
  // The search must find index 2 and not simply start at the front. This clip starts at 0.5 s and
  // so ends together with the others at 1 s.
  EXPECT_EQ(PlayOnFreePlayer(players, "Sound/half"), 2);
  EXPECT_EQ(PlayOnFreePlayer(players, "Sound/tenth"), -1);

  Frames(30);  // everything started at 0 or 0.5 s ends at 1 s
  for (auto* p : players) EXPECT_FALSE(p->isPlaying()) << p->gameObject()->name();
  EXPECT_EQ(PlayOnFreePlayer(players, "Sound/tenth"), 0);
}

TEST_F(AudioSourceTest, LoopPlayerStaysPlayingPastItsLengthAndWrapsItsTime) {
  AudioSource* loop = Player("Sound_Loop", "Sound/quarter", true);
  loop->Play();
  Frames(40);  // 0.667 s = 2 full rounds + 0.1667 s
  EXPECT_TRUE(loop->isPlaying());
  // 40 frames are 0.667 s; less two rounds of 0.25 s, that leaves 0.1667 s into the third round.
  EXPECT_NEAR(loop->time(), 40 / 60.0 - 0.5, 1e-3);
  // Another 10 s, or 40 rounds: the time must keep wrapping and never reach the clip length.
  Frames(600);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_LT(loop->time(), 0.25f);
  loop->Stop();
  EXPECT_FALSE(loop->isPlaying());
  // Stop puts the time back to the start, unlike Pause, which holds it.
  EXPECT_EQ(loop->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseContinuesToTheEnd) {
  AudioSource* p = Player("Sound1", "Sound/second");
  p->Play();
  Frames(15);
  p->Pause();
  // A paused player is neither playing nor stopped. A search that only asks isPlaying, as
  // PlayOnFreePlayer does, would take it as free and replace its clip.
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(p->isPaused());
  EXPECT_EQ(audio.playingCount(), 0);
  Frames(120);  // far longer than the clip
  EXPECT_TRUE(p->isPaused());
  // The 15 frames before the pause are 0.25 s, and the 120 frames spent paused add nothing.
  EXPECT_NEAR(p->time(), 0.25, 1e-4);

  p->UnPause();
  EXPECT_TRUE(p->isPlaying());
  // 15 frames before the pause and 44 after it make 59, one short of the full second.
  Frames(44);  // 59 frames played in all
  EXPECT_TRUE(p->isPlaying());
  EXPECT_NEAR(p->time(), 59 / 60.0, 1e-4);
  Frames(1);
  EXPECT_FALSE(p->isPlaying());
  // A clip that ends clears the paused state and the time as well, so the player is as it was
  // before Play.
  EXPECT_FALSE(p->isPaused());
  EXPECT_EQ(p->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseAndUnPauseOutOfTurnChangeNothing) {
  AudioSource* p = Player("Sound1", "Sound/second");
  // UnPause does not start a player that was never played, and Pause does not mark a stopped one
  // as paused.
  p->UnPause();
  EXPECT_FALSE(p->isPlaying());
  p->Pause();
  EXPECT_FALSE(p->isPaused());
  p->Play();
  p->UnPause();  // already playing
  // Six frames must give 0.1 s: the extra UnPause neither restarted the clip nor moved its time.
  Frames(6);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_NEAR(p->time(), 0.1, 1e-4);
}

struct EndCase {
  uint32_t sampleRate;
  uint32_t frames;
  int wantEndFrame;  // the first 1/60 s step at which the clip has ended
};

// Takes over the whole fixture and adds the parameter, so each case gets its own system, scene and
// clip folder.
class NonLoopEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NonLoopEndTest, FinishesOnTheFrameItsLengthElapses) {
  const EndCase& c = GetParam();
  test::WriteFile(root + "/Sound/clip.wav", test::Wav({c.sampleRate, 1, 16, c.frames}));
  AudioSource* p = Player("Sound1", "Sound/clip");
  EXPECT_NEAR(p->clipLength(), double(c.frames) / c.sampleRate, 1e-6);
  p->Play();
  // Both sides of the end are checked: still playing one frame before, stopped on the frame
  // itself. When wantEndFrame is 1 this runs no frame, so even an empty clip counts as playing
  // right after Play.
  Frames(c.wantEndFrame - 1);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_NEAR(p->time(), (c.wantEndFrame - 1) / 60.0, 1e-4);
  Frames(1);
  EXPECT_FALSE(p->isPlaying());
}

// The expected frame is the length times 60, rounded up and at least 1: 0.11 s gives 6.6, so 7.
// The lengths that fit exactly are the delicate ones, because summed float steps that fell just
// short would end the clip a frame late.
INSTANTIATE_TEST_SUITE_P(Lengths, NonLoopEndTest,
                         ::testing::Values(EndCase{8000, 800, 6},      // 0.1 s: exactly 6 frames
                                           EndCase{8000, 880, 7},      // 0.11 s: inside frame 7
                                           EndCase{8000, 4000, 30},    // 0.5 s
                                           EndCase{11025, 11025, 60},  // 1 s
                                           EndCase{44100, 1, 1},       // one sample
                                           EndCase{8000, 0, 1}));      // empty clip

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  AudioSource* p = Player("Sound1", "Sound/second");
  p->Play();
  Frames(30);
  // Play on a running player starts over. Had it gone on from 0.5 s, the clip would end 30 frames
  // later and not 60.
  p->Play();
  EXPECT_EQ(p->time(), 0.0f);
  Frames(59);
  EXPECT_TRUE(p->isPlaying());
  Frames(1);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayer) {
  AudioSource* p = Player("Sound1", "Sound/second");
  p->Play();
  // Only a different clip name stops the player, so setting the current one again does not cut the
  // sound.
  p->SetClip("Sound/second");  // same clip: goes on
  EXPECT_TRUE(p->isPlaying());
  p->SetClip("Sound/half");
  EXPECT_FALSE(p->isPlaying());
  // The length is that of the new clip at once, before any Play.
  EXPECT_NEAR(p->clipLength(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, SecondMusicPlayerTakesOverTheStream) {
  AudioSource* home = Player("BGMSound", "Sound/second", true);
  AudioSource* counter = Player("BGMSound2", "Sound/half", true);
  AudioSource* effect = Player("Sound1", "Sound/second");
  // The music flag puts both players on one shared stream, where starting one stops the other. The
  // effect player leaves it unset and keeps sounding.
  home->SetMusic(true);
  counter->SetMusic(true);
  home->Play();
  effect->Play();
  Frames(3);
  counter->Play();
  EXPECT_FALSE(home->isPlaying());
  EXPECT_TRUE(counter->isPlaying());
  EXPECT_TRUE(effect->isPlaying()) << "short sounds are not part of the music stream";
  // The takeover works in both directions, so it does not depend on which player was made first.
  home->Play();
  EXPECT_FALSE(counter->isPlaying());
  EXPECT_TRUE(home->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipIsLoggedOnceAndNeverPlays) {
  test::LogCapture logs;
  // Two players and three calls to Play share one missing clip, so a log line per player or per
  // call would be counted more than once below.
  AudioSource* a = Player("Sound1", "Sound/nothing_here");
  AudioSource* b = Player("Sound2", "Sound/nothing_here");
  a->Play();
  b->Play();
  a->Play();
  Frames(2);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(a->clipLength(), 0.0f);
  EXPECT_EQ(std::count_if(logs.lines().begin(), logs.lines().end(),
                          [](const std::string& l) { return l.find("Sound/nothing_here") != std::string::npos; }),
            1);
}

TEST_F(AudioSourceTest, DamagedClipIsRefusedWithALogLine) {
  test::WriteFile(root + "/Sound/broken.wav", "RIFF\x10\0\0\0WAVEgarbage");
  test::LogCapture logs;
  AudioSource* p = Player("Sound1", "Sound/broken");
  p->Play();
  // A clip that cannot be read leaves the player stopped. Play returns normally and does not
  // throw.
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(logs.Contains("damaged"));
}

TEST_F(AudioSourceTest, ClipFileIsWavFirstThenOgg) {
  // The three files differ in length, so the length tells which one was opened: 0.1 s for the wav,
  // 2 s for both.ogg and 3 s for music.ogg.
  test::WriteFile(root + "/Sound/both.wav", test::Wav({8000, 1, 16, 800}));
  test::WriteFile(root + "/Sound/both.ogg", test::OggVorbis(8000, 16000));
  test::WriteFile(root + "/Sound/music.ogg", test::OggVorbis(8000, 24000));
  const AudioClip* both = audio.LoadClip("Sound/both");
  const AudioClip* music = audio.LoadClip("Sound/music");
  // A name that already carries an extension is used as it is, which reaches the ogg file although
  // a wav of the same name exists.
  const AudioClip* explicitOgg = audio.LoadClip("Sound/both.ogg");
  ASSERT_TRUE(both && music && explicitOgg);
  EXPECT_NEAR(both->length, 0.1, 1e-9);
  EXPECT_NEAR(music->length, 3.0, 1e-9);
  EXPECT_NEAR(explicitOgg->length, 2.0, 1e-9);
  // The same pointer is expected, not just an equal clip.
  EXPECT_EQ(audio.LoadClip("Sound/both"), both) << "clips are cached";
}

TEST_F(AudioSourceTest, DisabledPlayerStopsAndRefusesToPlay) {
  AudioSource* p = Player("Sound_Relish", "Sound/second");
  p->Play();
  // Deactivating the object stops the player at once, without a scene step.
  p->gameObject()->SetActive(false);
  EXPECT_FALSE(p->isPlaying());
  test::LogCapture logs;
  p->Play();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(logs.Contains("disabled"));
  // Reactivating lifts the refusal, so the next Play works as usual.
  p->gameObject()->SetActive(true);
  p->Play();
  EXPECT_TRUE(p->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtStartAndOnReEnable) {
  AudioSource* p = Player("BGMSound", "Sound/quarter", true);
  p->SetPlayOnAwake(true);
  // Setting the flag starts nothing by itself; the sound begins with the first step of the scene.
  EXPECT_FALSE(p->isPlaying());
  Frames(1);
  EXPECT_TRUE(p->isPlaying());
  p->gameObject()->SetActive(false);
  p->gameObject()->SetActive(true);
  // On re-enabling no step is needed: the player runs again as soon as the object is active.
  EXPECT_TRUE(p->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedPlayerLeavesTheSystem) {
  AudioSource* p = Player("Sound1", "Sound/second");
  AudioSource* q = Player("Sound2", "Sound/second");
  p->Play();
  q->Play();
  GameObject::Destroy(p->gameObject());
  // The steps give the scene time to carry out the destruction before the count. From here on p
  // must not be used.
  Frames(2);
  // Only q is left, so a destroyed player no longer counts as playing.
  EXPECT_EQ(audio.playingCount(), 1);
}

TEST_F(AudioSourceTest, VolumeIsClamped) {
  AudioSource* p = Player("Sound1", "Sound/second");
  // Volumes are held between 0 and 1: 1.7 becomes 1 and -0.2 becomes 0, while values between them
  // pass unchanged.
  p->SetVolume(1.7f);
  EXPECT_EQ(p->volume(), 1.0f);
  p->SetVolume(-0.2f);
  EXPECT_EQ(p->volume(), 0.0f);
  p->SetVolume(0.7f);
  EXPECT_EQ(p->volume(), 0.7f);
}

TEST(AudioSystemTest, ShutdownStopsPlayersThatOutliveIt) {
  std::string root = test::TempDir("audio-shutdown");
  WriteClip(root, "second", 8000);
  // The scene is declared outside the inner block so that the player outlives the system. The
  // system is never added as a service here, yet Play still works while it exists.
  Scene scene;
  AudioSource* p = scene.CreateObject("Sound1")->AddComponent<AudioSource>();
  p->SetClip("Sound/second");
  {
    AudioSystem audio;
    audio.Init(root, true);
    EXPECT_EQ(AudioSystem::Current(), &audio);
    p->Play();
    EXPECT_TRUE(p->isPlaying());
  }
  EXPECT_EQ(AudioSystem::Current(), nullptr);
  // The end of the system must stop the player, which would otherwise claim to play with nothing
  // left to end its clip.
  EXPECT_FALSE(p->isPlaying());
  p->Play();  // no system: silent, logged
  EXPECT_FALSE(p->isPlaying());
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv may no longer be
  // valid afterwards.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // An empty old_ stands for a variable that was not set, and the variable is then removed.
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object. The string literals used here
  // do.
  const char* name_;
  std::string old_;
};

TEST(AudioSystemTest, UnavailableDeviceFallsBackToSceneTime) {
  // The variable has to be set before Init, since SDL reads it when audio is opened. Being
  // declared first, it is also restored last, after the system is gone.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  std::string root = test::TempDir("audio-fallback");
  WriteClip(root, "tenth", 800);
  test::LogCapture logs;
  AudioSystem audio;
  // A device was asked for, but Init answers false and switches to silent running, so the game
  // goes on without sound.
  EXPECT_FALSE(audio.Init(root, false));
  EXPECT_TRUE(audio.headless());
  EXPECT_TRUE(logs.Contains("running silent"));

  Scene scene;
  scene.AddService(&audio);
  AudioSource* p = scene.CreateObject("Sound1")->AddComponent<AudioSource>();
  p->SetClip("Sound/tenth");
  p->Play();
  // The 0.1 s clip lasts six steps, as in the headless fixture: still playing after five and over
  // after the next.
  for (int i = 0; i < 5; ++i) scene.Step(kFrame);
  EXPECT_TRUE(p->isPlaying());
  scene.Step(kFrame);
  EXPECT_FALSE(p->isPlaying());
  scene.RemoveService(&audio);
}

// With SDL's silent "dummy" driver the mixer really runs: the end comes from the channel.
TEST(AudioSystemTest, DeviceChannelsAndMusicFollowThePlayers) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::string root = test::TempDir("audio-device");
  // Five seconds is longer than the 3 s limit of the wait below, so this clip is still playing
  // when the short one has ended.
  WriteClip(root, "long", 8000 * 5);
  WriteClip(root, "blip", 80);  // 10 ms
  AudioSystem audio;
  // Init returns true only with a working device. Without one there is no channel to watch, so the
  // test is skipped and does not fail.
  if (!audio.Init(root, false)) GTEST_SKIP() << "no SDL dummy audio driver";
  Scene scene;
  scene.AddService(&audio);
  // Music players loop and effects do not, so one flag sets both.
  auto make = [&](const char* name, const char* clip, bool music) {
    auto* s = scene.CreateObject(name)->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetMusic(music);
    s->SetLoop(music);
    return s;
  };
  AudioSource* effect = make("Sound1", "Sound/long", false);
  AudioSource* blip = make("Sound2", "Sound/blip", false);
  AudioSource* musicA = make("BGMSound", "Sound/long", true);
  AudioSource* musicB = make("BGMSound2", "Sound/long", true);

  effect->Play();
  musicA->Play();
  // The volume is changed while the clip sounds, which must not disturb the player.
  effect->SetVolume(0.3f);
  scene.Step(kFrame);
  EXPECT_TRUE(effect->isPlaying());
  effect->Pause();
  scene.Step(kFrame);
  EXPECT_TRUE(effect->isPaused());
  effect->UnPause();
  EXPECT_TRUE(effect->isPlaying());
  musicB->Play();
  EXPECT_FALSE(musicA->isPlaying());
  EXPECT_TRUE(musicB->isPlaying());

  blip->Play();
  // The device runs in real time, so the end cannot be tied to a frame. The deadline keeps a
  // channel that never ends from hanging the test.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (blip->isPlaying() && std::chrono::steady_clock::now() < deadline) {
    scene.Step(kFrame);
    // Each step adds 1/60 s, about 16.7 ms, to a clip of 10 ms, so the scene's time runs ahead of
    // the device. The reported time must still stop at the clip length.
    EXPECT_LE(blip->time(), blip->clipLength());
    // The pause gives the mixer real time to play. Without it the loop would only spin until the
    // channel ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(blip->isPlaying()) << "the channel's end stops the player";
  // The end of one channel must stop only the player that owns it.
  EXPECT_TRUE(effect->isPlaying());
  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  scene.RemoveService(&audio);
}

}  // namespace
}  // namespace lp
