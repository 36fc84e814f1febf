/*
 * Runs the players on scene time and mirrors them on SDL_mixer when a device is open. LoadClip
 * measures and caches a clip, Start lists the player as active and tries to give it a channel or
 * the music stream, and Tick advances it until Halt takes it off the list. A player that gets no
 * device output still plays, and ends by its time instead. Stop, a finished clip, a music takeover
 * and shutdown all go through Halt, so the list, the owners and the player's fields are cleared
 * together.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

AudioSystem* gCurrent = nullptr;

// A non-looping clip ends once its time is this close to its length (seconds);
// absorbs float rounding of the frame steps, far below one frame.
constexpr double kEndTolerance = 1e-6;

struct ClipEntry {
  AudioClip clip;
  // Failures are cached as well, so a bad path is searched for and logged once, not at each play.
  bool missing = false;
  // Device copies, loaded on the first play of each kind; kept until shutdown.
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  // Keeps a failed decode from being retried and logged at each play.
  bool chunkFailed = false;
  bool musicFailed = false;
};

// For "Sound/a.b" the order is Sound/a.b, Sound/a.b.wav, Sound/a.b.ogg. The error_code overload
// makes a filesystem error count as "not this one" instead of throwing.
std::optional<std::string> FindClipFile(const std::string& root, const std::string& path) {
  fs::path base = root.empty() ? fs::path(path) : fs::path(root) / path;
  std::vector<fs::path> candidates{base.string() + ".wav", base.string() + ".ogg"};
  if (base.has_extension()) candidates.insert(candidates.begin(), base);
  for (auto& c : candidates) {
    std::error_code ec;
    if (fs::is_regular_file(c, ec)) return c.string();
  }
  return std::nullopt;
}

// Goes by content, not by extension. The stream can be reused after the WAV attempt because the
// Ogg reader clears its state and seeks for itself.
std::optional<double> ReadClipLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  if (auto wav = WavLengthSeconds(in)) return wav;
  return OggLengthSeconds(in);
}

// Rounds onto the mixer's scale of 0 to 128: 0.5 gives 64, 0.3 gives 38.
int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioSystem::Impl {
  std::string assetsRoot;
  bool deviceOpen = false;
  // With the transparent equality of the map, this lets find take a string_view without building a
  // std::string.
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  // Entries are not erased while the system lives, so the AudioClip pointers that players hold
  // stay valid.
  std::unordered_map<std::string, std::unique_ptr<ClipEntry>, PathHash, std::equal_to<>> clips;
  std::vector<AudioSource*> active;  // playing or paused, in start order
  std::vector<AudioSource*> ticking;  // this tick's copy of `active`, kept so a tick allocates nothing
  std::array<AudioSource*, kChannels> channelOwner{};
  AudioSource* musicOwner = nullptr;
  bool musicOnDevice = false;  // the music owner is actually streaming

  ClipEntry* Entry(const AudioClip& clip) {
    auto it = clips.find(clip.path);
    return it == clips.end() ? nullptr : it->second.get();
  }

  void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::Warn("audio: no audio device ({}); running silent", SDL_GetError());
      return;
    }
    // Not fatal: WAV clips can play without the Ogg decoder.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log::Info("audio: no ogg decoding: {}", Mix_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      log::Warn("audio: cannot open the audio device ({}); running silent", Mix_GetError());
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen = true;
    log::Info("audio: device open, {} Hz stereo, {} channels", kSampleRate, kChannels);
  }

  // The order matters: output is halted before the chunks and music it reads from are freed, and
  // they are freed before the mixer closes. Nulling the pointers lets a reopened device load them
  // again.
  void CloseDevice() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, e] : clips) {
      if (e->chunk) Mix_FreeChunk(e->chunk);
      if (e->music) Mix_FreeMusic(e->music);
      e->chunk = nullptr;
      e->music = nullptr;
    }
    // Players carry on in scene time only.
    for (AudioSource* s : active) s->channel_ = -1;
    channelOwner.fill(nullptr);
    // musicOwner stays set, so the next music player still stops this one.
    musicOnDevice = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
  }

  Mix_Chunk* ChunkOf(ClipEntry& e) {
    if (!e.chunk && !e.chunkFailed) {
      e.chunk = Mix_LoadWAV(e.clip.file.c_str());
      e.chunkFailed = e.chunk == nullptr;
      if (e.chunkFailed) log::Warn("audio: cannot decode {}: {}", e.clip.file, Mix_GetError());
    }
    return e.chunk;
  }

  Mix_Music* MusicOf(ClipEntry& e) {
    if (!e.music && !e.musicFailed) {
      e.music = Mix_LoadMUS(e.clip.file.c_str());
      e.musicFailed = e.music == nullptr;
      if (e.musicFailed) log::Warn("audio: cannot stream {}: {}", e.clip.file, Mix_GetError());
    }
    return e.music;
  }

  // A channel must have neither owner nor sound. A finished clip keeps its channel until Advance
  // halts its player, so an owned channel can already be quiet.
  int FreeChannel() const {
    for (int i = 0; i < kChannels; ++i)
      if (!channelOwner[i] && !Mix_Playing(i)) return i;
    return -1;
  }

  // Each early return leaves the player active but without output; Advance then ends it by time.
  void StartOnDevice(AudioSource& s, ClipEntry& e) {
    if (s.playingMusic_) {
      Mix_Music* music = MusicOf(e);
      if (!music) return;
      Mix_VolumeMusic(MixVolume(s.volume_));
      musicOnDevice = Mix_PlayMusic(music, s.playingLoop_ ? -1 : 1) == 0;  // 1: play once
      if (!musicOnDevice) log::Warn("audio: cannot play music {}: {}", e.clip.file, Mix_GetError());
      return;
    }
    Mix_Chunk* chunk = ChunkOf(e);
    int channel = chunk ? FreeChannel() : -1;
    if (!chunk) return;
    if (channel < 0) {
      log::Debug("audio: all {} channels busy; {} plays silently", kChannels, e.clip.path);
      return;
    }
    Mix_Volume(channel, MixVolume(s.volume_));
    // Here the count is of extra repeats, so 0 plays once, unlike the music call above.
    if (Mix_PlayChannel(channel, chunk, s.playingLoop_ ? -1 : 0) < 0) {
      log::Warn("audio: cannot play {}: {}", e.clip.file, Mix_GetError());
      return;
    }
    channelOwner[channel] = &s;
    s.channel_ = channel;
  }

  void StopOnDevice(AudioSource& s) {
    if (!deviceOpen) return;
    if (musicOwner == &s && musicOnDevice) Mix_HaltMusic();
    if (s.channel_ >= 0) {
      Mix_HaltChannel(s.channel_);
      channelOwner[s.channel_] = nullptr;
    }
  }

  // The device finished a non-looping clip (or never took it on).
  bool EndedOnDevice(const AudioSource& s) const {
    if (s.playingMusic_) return musicOwner == &s && musicOnDevice && !Mix_PlayingMusic();
    return s.channel_ >= 0 && !Mix_Playing(s.channel_);
  }
  // Guards the mixer calls of Pause, Resume and ApplyVolume. SDL_mixer takes channel -1 as all
  // channels, so the -1 of a silent player must not reach them.
  bool OnDevice(const AudioSource& s) const {
    return deviceOpen && (s.playingMusic_ ? musicOwner == &s && musicOnDevice : s.channel_ >= 0);
  }
};

AudioSystem::AudioSystem() : impl_(std::make_unique<Impl>()) {
  if (gCurrent)
    log::Error("audio: a second AudioSystem was created; the first stays current");
  else
    gCurrent = this;
}

// Halt shortens the list on each pass, which ends the loop. It also nulls system_, so players that
// outlive the system do not call back into it.
AudioSystem::~AudioSystem() {
  while (!impl_->active.empty()) Halt(*impl_->active.back());
  impl_->CloseDevice();
  // A second system that was never current must not unset the first.
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

// Can be called again: going headless closes an open device while its players carry on in scene
// time. A new root applies only to paths not cached yet.
bool AudioSystem::Init(std::string assetsRoot, bool headless) {
  impl_->assetsRoot = std::move(assetsRoot);
  if (headless)
    impl_->CloseDevice();
  else if (!impl_->deviceOpen)
    impl_->OpenDevice();
  return impl_->deviceOpen;
}

bool AudioSystem::headless() const { return !impl_->deviceOpen; }

const AudioClip* AudioSystem::LoadClip(std::string_view path) {
  if (auto it = impl_->clips.find(path); it != impl_->clips.end())
    return it->second->missing ? nullptr : &it->second->clip;
  std::string key(path);

  auto entry = std::make_unique<ClipEntry>();
  entry->clip.path = key;
  if (auto file = FindClipFile(impl_->assetsRoot, key)) {
    entry->clip.file = *file;
    if (auto length = ReadClipLength(*file)) {
      entry->clip.length = std::max(0.0, *length);
    } else {
      log::Warn("audio: clip {} is damaged or not WAV/Ogg: {}", key, *file);
      entry->missing = true;
    }
  } else {
    log::Warn("audio: clip not found: {} (no .wav or .ogg under '{}')", key, impl_->assetsRoot);
    entry->missing = true;
  }
  // Survives the move below, since the clip lives in the heap object that the unique_ptr owns.
  const AudioClip* clip = entry->missing ? nullptr : &entry->clip;
  impl_->clips.emplace(std::move(key), std::move(entry));
  return clip;
}

int AudioSystem::playingCount() const {
  return static_cast<int>(std::count_if(impl_->active.begin(), impl_->active.end(),
                                        [](const AudioSource* s) { return s->isPlaying(); }));
}

// Expects a stopped source, as AudioSource::Play ensures by calling Stop first; otherwise the
// source would be listed twice.
void AudioSystem::Start(AudioSource& source, const AudioClip& clip) {
  if (source.playingMusic_) {
    // Halted before the owner changes, because StopOnDevice stops the stream only for the current
    // owner.
    if (impl_->musicOwner && impl_->musicOwner != &source) Halt(*impl_->musicOwner);  // one stream at a time
    impl_->musicOwner = &source;
    impl_->musicOnDevice = false;
  }
  source.system_ = this;
  source.playing_ = &clip;
  source.state_ = AudioSource::State::Playing;
  source.time_ = 0;
  impl_->active.push_back(&source);
  if (impl_->deviceOpen)
    if (ClipEntry* e = impl_->Entry(clip)) impl_->StartOnDevice(source, *e);
}

void AudioSystem::Pause(AudioSource& source) {
  if (!impl_->OnDevice(source)) return;
  if (source.playingMusic_)
    Mix_PauseMusic();
  else
    Mix_Pause(source.channel_);
}

void AudioSystem::Resume(AudioSource& source) {
  if (!impl_->OnDevice(source)) return;
  if (source.playingMusic_)
    Mix_ResumeMusic();
  else
    Mix_Resume(source.channel_);
}

void AudioSystem::Halt(AudioSource& source) {
  // Must come first: it reads the owner and channel that the lines below clear.
  impl_->StopOnDevice(source);
  if (impl_->musicOwner == &source) {
    impl_->musicOwner = nullptr;
    impl_->musicOnDevice = false;
  }
  auto& active = impl_->active;
  active.erase(std::remove(active.begin(), active.end(), &source), active.end());
  source.state_ = AudioSource::State::Stopped;
  source.time_ = 0;
  source.playing_ = nullptr;
  source.system_ = nullptr;
  source.channel_ = -1;
}

void AudioSystem::ApplyVolume(AudioSource& source) {
  if (!impl_->OnDevice(source)) return;
  if (source.playingMusic_)
    Mix_VolumeMusic(MixVolume(source.volume_));
  else
    Mix_Volume(source.channel_, MixVolume(source.volume_));
}

void AudioSystem::Forget(AudioSource& source) { Halt(source); }

void AudioSystem::Tick(float dt) {
  // Advance may stop a player, which removes it from the active list.
  std::vector<AudioSource*>& players = impl_->ticking;
  players.assign(impl_->active.begin(), impl_->active.end());
  for (AudioSource* s : players)
    if (s->system_ == this) Advance(*s, dt);
  players.clear();
}

void AudioSystem::Advance(AudioSource& s, float dt) {
  if (s.state_ != AudioSource::State::Playing) return;
  double length = s.playing_->length;
  s.time_ += dt;
  if (s.playingLoop_) {
    // The remainder handles a step longer than the clip: at length 2, a time of 6.5 becomes 0.5. A
    // zero length would give NaN, so the time stays 0. A looping player does not end here.
    s.time_ = length > 0 ? std::fmod(s.time_, length) : 0;
    return;
  }
  if (impl_->OnDevice(s)) {
    // The device decides the end; the time waits at the length until it comes.
    if (impl_->EndedOnDevice(s))
      Halt(s);
    else
      s.time_ = std::min(s.time_, length);
    return;
  }
  // Without output the time alone decides: a clip of 1 second ends from 0.999999 on, and one of
  // zero length on its first tick.
  if (s.time_ >= length - kEndTolerance) Halt(s);
}

}  // namespace lp
