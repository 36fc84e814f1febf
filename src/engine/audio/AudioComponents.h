#pragma once
// Prefab support: registers "AudioSource" with its JSON properties
//   "clip" (resource path), "volume" (0..1), "loop", "isMusic", "playOnAwake".
namespace lp {

void RegisterAudioComponents();

}  // namespace lp
