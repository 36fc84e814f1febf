#pragma once
// Prefab component type "ParticleSystem": its properties are the emitter's
// JSON settings (ParticleConfig.h), e.g.
//   {"type":"ParticleSystem", "looping":true, "rateOverTime":20, "sprites":["fx_bubble"]}

namespace lp {

void RegisterParticleComponents();

}  // namespace lp
