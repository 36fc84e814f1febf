#pragma once
// The game's sound entry point: music and sound effects by sound id.
namespace lp {

struct SoundSystem {
  static void PlayBgm(int soundId);
  static void PlaySound(int soundId);
};

}  // namespace lp
