#pragma once
// An audio player on a scene object. It plays one clip (a resource path, see
// AudioSystem) at a volume, once or looping, as a short sound on a channel or as
// the streamed music (only one music player sounds at a time: the latest Play
// takes over and the previous music player stops).
//
// States: stopped -> Play -> playing -> (Pause <-> UnPause) -> stopped again by
// Stop, by the end of a non-looping clip, or when the component is disabled.
// isPlaying is false while paused. Loop and music are read at Play.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace lp {

struct AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::string& clip() const { return clipPath_; }
  // A different clip stops the player (the new one starts at the next Play).
  void SetClip(std::string_view path);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1, applies at once
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool isMusic() const { return isMusic_; }
  void SetMusic(bool isMusic) { isMusic_ = isMusic; }
  // Plays the clip when the component first starts and whenever it is re-enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // From the start of the clip (also when paused or playing).
  void Play();
  void Pause();    // keeps the time; only while playing
  void UnPause();  // continues from the kept time; only while paused
  void Stop();     // time back to 0

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip; 0 when stopped.
  float time() const { return static_cast<float>(time_); }
  // Seconds; 0 without a loadable clip.
  float clipLength() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };

  std::string clipPath_;
  float volume_ = 1;
  bool loop_ = false;
  bool isMusic_ = false;
  bool playOnAwake_ = false;
  bool started_ = false;
  bool warnedDisabled_ = false;

  // Playback, kept by the AudioSystem.
  State state_ = State::Stopped;
  double time_ = 0;                  // seconds into the clip
  const AudioClip* playing_ = nullptr;  // the clip of this playback
  AudioSystem* system_ = nullptr;    // set while playing or paused
  bool playingLoop_ = false;
  bool playingMusic_ = false;
  int channel_ = -1;                 // mixer channel of a short clip, -1 none
};

}  // namespace lp
