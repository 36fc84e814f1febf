/*
 * Turns a prefab's JSON properties into a configured AudioSource. An absent property takes the
 * default given here, and none of the setters starts playback: that waits for Start, OnEnable or a
 * direct Play.
 */
#include "engine/audio/AudioComponents.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace lp {

void RegisterAudioComponents() {
  RegisterComponentType("AudioSource", [](GameObject& object, const nlohmann::json& props) {
    auto* source = object.AddComponent<AudioSource>();
    source->SetClip(props.value("clip", std::string()));
    source->SetVolume(props.value("volume", 1.0f));
    source->SetLoop(props.value("loop", false));
    source->SetMusic(props.value("isMusic", false));
    source->SetPlayOnAwake(props.value("playOnAwake", false));
  });
}

}  // namespace lp
