/*
 * Forwards each request to the live SoundComponent and drops it silently when none is set.
 */
#include "shell/SoundSystem.h"

#include "shell/SoundComponent.h"

namespace lp {

void SoundSystem::PlayBgm(int soundId) {
  if (SoundComponent::Instan) SoundComponent::Instan->PlayBgm(soundId);
}

void SoundSystem::PlaySound(int soundId) {
  if (SoundComponent::Instan) SoundComponent::Instan->PlaySound(soundId);
}

}  // namespace lp
