/*
 * Plays the game's audio through fixed players under the "SoundPlayer" object: one for music, five
 * for short sounds and two that loop. Awake finds or creates them, Start gives the music player
 * its first clip, and the play methods turn a sound id into a clip path through ClipOf. VoiceOn
 * gates starting and resuming, while stopping, pausing and volume changes work without it.
 */
#include "shell/SoundComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/GameError.h"
#include "shell/Log.h"
#include "shell/ShellTables.h"

#include <unordered_map>

namespace lp {

SoundComponent* SoundComponent::Instan = nullptr;
std::function<bool()> SoundComponent::VoiceSwitch;

namespace {
AudioSource* PlayerAt(GameObject* host, const std::string& name) {
  if (!host) return nullptr;
  GameObject* o = host->Find(name);
  // A missing player object or AudioSource is created, so the scene needs to supply only the host.
  if (!o) o = host->scene()->CreateObject(name, host);
  auto* s = o->GetComponent<AudioSource>();
  return s ? s : o->AddComponent<AudioSource>();
}
}  // namespace

void SoundComponent::Awake() {
  Instan = this;
  Scene* scene = gameObject()->scene();
  GameObject* host = scene ? scene->FindWithTag("SoundPlayer") : nullptr;
  if (!host) {
    Log::LogErr("场景中没有 SoundPlayer 物体");
    return;
  }
  bgm_ = PlayerAt(host, "BGMSound");
  bgm_->SetMusic(true);
  bgm_->SetLoop(true);
  // Names count from 1: index 0 is "Sound1" and index 4 is "Sound5".
  for (int i = 0; i < 5; ++i) soundPlayers_[i] = PlayerAt(host, fmt::format("Sound{0}", i + 1));
  loop_ = PlayerAt(host, "Sound_Loop");
  loop_->SetLoop(true);
  relish_ = PlayerAt(host, "Sound_Relish");
  relish_->SetLoop(true);
}

void SoundComponent::OnDestroy() {
  if (Instan == this) Instan = nullptr;
}

// With no switch installed, sound counts as on.
bool SoundComponent::VoiceOn() { return !VoiceSwitch || VoiceSwitch(); }

const std::string& SoundComponent::ClipOf(int soundId) {
  static std::unordered_map<int, std::string> paths;
  static const ShellTables* pathsOf = nullptr;  // the tables the paths were read from
  // Cached paths belong to one set of tables, so a change of Current empties the cache. A returned
  // reference survives later insertions but not this clearing.
  if (pathsOf != ShellTables::Current) {
    paths.clear();
    pathsOf = ShellTables::Current;
  }
  if (auto it = paths.find(soundId); it != paths.end()) return it->second;
  // With no tables the cache was emptied above, so each lookup ends here.
  if (!ShellTables::Current) throw GameError(fmt::format("没有声音表, 找不到声音 {0}", soundId));
  // SoundClipName throws before anything is stored, so an unknown id leaves no entry behind.
  return paths.emplace(soundId, "Sound/" + ShellTables::Current->SoundClipName(soundId)).first->second;
}

void SoundComponent::PlayBgm(int soundId) {
  if (!VoiceOn() || !bgm_) return;
  const std::string& clip = ClipOf(soundId);
  // Without an audio system this check is skipped and the clip is still set.
  if (AudioSystem::Current() && !AudioSystem::Current()->LoadClip(clip)) {
    Log::LogErr(fmt::format("不包含指定的bgm资源  {0}", soundId));
    return;
  }
  // The player starts with the clip the scene gave it (see Start); the same clip goes on.
  if (bgm_->clip().empty() || bgm_->clip() == clip) return;
  // Reached only when the player already holds a different clip; a request made while it has none
  // is ignored.
  bgm_->SetClip(clip);
  bgm_->SetLoop(true);
  bgm_->Play();
}

void SoundComponent::Start() {
  // Scene data: the music player holds the home page's music and plays it from the start.
  if (!bgm_ || !bgm_->clip().empty() || !ShellTables::Current) return;
  try {
    // The clip is set even with the voice off, because PlayBgm can switch music only on a player
    // that has one.
    bgm_->SetClip(ClipOf(kStartMusicId));
  } catch (const std::exception& e) {
    Log::LogErr(e.what());
    return;
  }
  if (VoiceOn()) bgm_->Play();
}

void SoundComponent::PlaySound(int soundId) {
  if (!VoiceOn()) return;
  for (AudioSource* p : soundPlayers_) {
    // The first idle player takes the sound: with Sound1 and Sound2 busy, it goes to Sound3.
    if (!p || p->isPlaying()) continue;
    currentAudioSource = p;
    p->SetClip(ClipOf(soundId));
    p->SetLoop(false);
    p->Play();
    return;
  }
  // All five are busy: the sound is dropped.
}

void SoundComponent::PlaySound_Loop(int soundId, float volume) {
  if (!VoiceOn() || !loop_) return;
  loop_->SetClip(ClipOf(soundId));
  // Replaces the level last set by ChangeVolume_SoundPlayer.
  loop_->SetVolume(volume);
  loop_->Play();
}

void SoundComponent::PausePlaySound_Loop(int soundId) {
  if (!loop_) return;
  const std::string& clip = ClipOf(soundId);
  if (AudioSystem::Current() && !AudioSystem::Current()->LoadClip(clip)) {
    Log::LogErr(fmt::format("没有找到指定的声音资源： {0}", soundId));
    return;
  }
  // Comparing clips keeps a caller from pausing a loop that has since been replaced by another
  // sound.
  if (loop_->clip() == clip && loop_->isPlaying()) loop_->Pause();
}

void SoundComponent::ContinuePlaySound_Loop(int soundId) {
  if (!VoiceOn() || !loop_) return;
  const std::string& clip = ClipOf(soundId);
  if (AudioSystem::Current() && !AudioSystem::Current()->LoadClip(clip)) {
    Log::LogErr(fmt::format("没有找到指定的声音资源： {0}", soundId));
    return;
  }
  // Another sound may have taken the player since the pause; it is then left as it is.
  if (loop_->clip() == clip) loop_->UnPause();
}

void SoundComponent::StopPlaySound_Loop() { if (loop_) loop_->Stop(); }

void SoundComponent::PlaySound_Reish(int soundId, float volume) {
  if (!VoiceOn() || !relish_) return;
  relish_->SetClip(ClipOf(soundId));
  relish_->SetVolume(volume);
  relish_->Play();
}

void SoundComponent::StopSoundPlay_Relish() { if (relish_) relish_->Stop(); }

void SoundComponent::ChangeVolume_Bgm(float value) { if (bgm_) bgm_->SetVolume(value); }

void SoundComponent::ChangeVolume_SoundPlayer(float value) {
  for (AudioSource* p : soundPlayers_) if (p) p->SetVolume(value);
  if (loop_) loop_->SetVolume(value);
  if (relish_) relish_->SetVolume(value);
}

// Mutes by volume alone and stops nothing, so a looping player runs on silently and is heard again
// after Voice_Open.
void SoundComponent::Voice_Close() {
  ChangeVolume_Bgm(0);
  ChangeVolume_SoundPlayer(0);
}

// Sets every player to full volume, including loops that were started with a lower one.
void SoundComponent::Voice_Open() {
  ChangeVolume_Bgm(1);
  ChangeVolume_SoundPlayer(1);
}

}  // namespace lp
