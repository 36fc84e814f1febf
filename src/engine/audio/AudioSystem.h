#pragma once
// The process's sound output: clip cache, device and the clock of every player.
//
// Headless (asked for, or when the device cannot be opened) nothing is heard, but
// every AudioSource still plays, pauses and finishes in scene time, advanced by
// Tick. With a device, short clips play as SDL_mixer chunks on channels and music
// is streamed; a player's end comes from its channel, its time from Tick.
//
// Clips are found by resource path: "Sound/x" is assetsRoot/Sound/x.wav, else
// .ogg (a path with its own extension is also tried as is). They load on first
// use and stay; a missing or damaged clip is logged once and plays nothing.
//
// At most one AudioSystem is current; AudioSources use AudioSystem::Current().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace lp {

class AudioSource;

class AudioSystem : public FrameService {
 public:
  static constexpr int kSampleRate = 44100;  // Hz, stereo output
  static constexpr int kChannels = 16;       // simultaneous short clips

  AudioSystem();
  ~AudioSystem() override;  // stops every player and closes the device
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();

  // Sets where clips are found and opens the device unless headless. Returns
  // true when a device is open; false means headless (asked for, or fallback).
  bool Init(std::string assetsRoot, bool headless);
  bool headless() const;

  // The clip for a resource path, loaded on first use; nullptr when missing.
  const AudioClip* LoadClip(std::string_view path);
  // Players currently playing (not paused).
  int playingCount() const;

  void Tick(float dt) override;
  int Order() const override { return 90; }

 private:
  friend class AudioSource;
  struct Impl;
  // Called by AudioSource; the source has already checked its own state.
  void Start(AudioSource& source, const AudioClip& clip);
  void Pause(AudioSource& source);
  void Resume(AudioSource& source);
  void Halt(AudioSource& source);
  void ApplyVolume(AudioSource& source);
  void Forget(AudioSource& source);  // the source is going away

  void Advance(AudioSource& source, float dt);
  std::unique_ptr<Impl> impl_;
};

}  // namespace lp
