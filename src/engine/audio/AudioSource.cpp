/*
 * Checks a player's own settings and state, then leaves playback to the AudioSystem, which writes
 * state, time and channel back into the player. system_ is set only from the system's Start until
 * its Halt, so outside playback a new volume is merely stored and Stop does nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {
std::string OwnerName(const Component& c) { return c.gameObject() ? c.gameObject()->name() : "?"; }
}  // namespace

AudioSource::~AudioSource() {
  // The system lists its active players by raw pointer, so this one must leave before its memory
  // goes.
  if (system_) system_->Forget(*this);
}

void AudioSource::SetClip(std::string_view path) {
  if (path == clipPath_) return;
  Stop();
  clipPath_.assign(path);  // keeps the capacity: switching clips allocates nothing
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (system_) system_->ApplyVolume(*this);
}

void AudioSource::Play() {
  // Comes before the checks, so a Play that fails still ends the earlier playback.
  Stop();
  if (!isActiveAndEnabled()) {
    if (!warnedDisabled_) log::Warn("audio: {} is disabled and cannot play", OwnerName(*this));
    warnedDisabled_ = true;
    return;
  }
  AudioSystem* system = AudioSystem::Current();
  if (!system) {
    log::Warn("audio: no audio system; {} stays silent", OwnerName(*this));
    return;
  }
  if (clipPath_.empty()) return;
  const AudioClip* clip = system->LoadClip(clipPath_);  // a missing clip was logged there
  if (!clip) return;
  // Pause, resume and volume go by these copies, so a SetMusic during playback cannot send them to
  // the wrong output.
  playingLoop_ = loop_;
  playingMusic_ = isMusic_;
  system->Start(*this, *clip);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  system_->Pause(*this);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  system_->Resume(*this);
}

void AudioSource::Stop() {
  if (system_) system_->Halt(*this);
}

float AudioSource::clipLength() const {
  if (playing_) return static_cast<float>(playing_->length);
  AudioSystem* system = AudioSystem::Current();
  const AudioClip* clip = system && !clipPath_.empty() ? system->LoadClip(clipPath_) : nullptr;
  return clip ? static_cast<float>(clip->length) : 0.0f;
}

void AudioSource::Start() {
  started_ = true;
  if (playOnAwake_) Play();
}

void AudioSource::OnEnable() {
  // Before Start has run this plays nothing; Start makes that first Play itself.
  if (started_ && playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace lp
