#pragma once
// Music and sound effects by sound id, on the players under the object tagged
// "SoundPlayer": "BGMSound" (music), "Sound1".."Sound5" (short sounds),
// "Sound_Loop" (one looping sound) and "Sound_Relish" (pouring relishes).
// The player's sound switch silences everything but the stop operations.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lp {

class AudioSource;

class SoundComponent : public Component {
 public:
  static SoundComponent* Instan;
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  static constexpr int kStartMusicId = 34;  // the home page's music

  void PlayBgm(int soundId);
  void PlaySound(int soundId);
  void PlaySound_Loop(int soundId, float volume);
  void PausePlaySound_Loop(int soundId);
  void ContinuePlaySound_Loop(int soundId);
  void StopPlaySound_Loop();
  void PlaySound_Reish(int soundId, float volume);
  void StopSoundPlay_Relish();
  void ChangeVolume_Bgm(float value);
  void ChangeVolume_SoundPlayer(float value);
  void Voice_Close();
  void Voice_Open();

  // The sound switch; off silences play requests. The player's bag installs
  // VoiceSwitch while it is attached; without it the sound is on.
  static bool VoiceOn();
  static std::function<bool()> VoiceSwitch;
  AudioSource* currentAudioSource = nullptr;
  AudioSource* bgm() const { return bgm_; }
  const std::array<AudioSource*, 5>& soundPlayers() const { return soundPlayers_; }
  AudioSource* loopPlayer() const { return loop_; }

 private:
  // "Sound/<name>" of the sound id; throws for an id the table lacks.
  // "Sound/<name>" of the sound table row; made once per id, since every sound played asks.
  static const std::string& ClipOf(int soundId);
  AudioSource* bgm_ = nullptr;
  std::array<AudioSource*, 5> soundPlayers_{};
  AudioSource* loop_ = nullptr;
  AudioSource* relish_ = nullptr;
};

}  // namespace lp
