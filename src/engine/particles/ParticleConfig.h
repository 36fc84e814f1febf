#pragma once
// Settings of one particle emitter, as authored in effect prefab files.
//
// Units: design px, seconds, degrees (y up, 0 = +x, counter-clockwise).
// Particle positions live in the emitter object's local space, or in world
// space when `space` is World (then they stay behind when the object moves).
//
// JSON (every field optional; wrong types are logged and left at the default):
//   "duration": 1, "looping": false, "playOnAwake": true, "startDelay": 0 | [min,max],
//   "rateOverTime": 10, "bursts": [{"time": 0, "count": 20 | [min,max]}],
//   "lifetime": 1 | [min,max], "startSpeed": 100 | [min,max],
//   "direction": 90, "cone": 30            (emission angle and full spread),
//   "gravity": 0 | [x,y]                  (number: px/s^2 downwards; negative rises),
//   "drag": 0                             (1/s, slows particles down),
//   "startSize": 20 | [min,max], "aspect": 1 (quad width / height),
//   "sizeOverLife": [[t, multiplier], ...],
//   "startRotation": 0 | [min,max], "angularVelocity": 0 | [min,max],
//   "alignToVelocity": false              (the sprite's up follows the motion),
//   "startColor": "#rrggbb[aa]" | [r,g,b(,a)] | [colour, colour] (random between),
//   "colorOverLife": [{"t": 0, "color": "#rrggbb", "alpha": 1}, ...],
//   "additive": false, "sprites": ["fx_soft", ...] (or "sprite": "fx_soft"),
//   "shape": {"type": "point"|"circle"|"box", "radius": 0, "size": [w,h],
//             "offset": [x,y], "edge": false (circle rim only), "radial": false (outwards)},
//   "space": "local"|"world", "maxParticles": 200, "seed": 1234
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/particles/ParticleCurves.h"

namespace lp {

struct ParticleBurst {
  float time = 0;  // s after the start of each cycle
  int minCount = 0, maxCount = 0;
};

enum class EmitShape { Point, Circle, Box };
enum class SimulationSpace { Local, World };

struct EmitterShape {
  EmitShape type = EmitShape::Point;
  float radius = 0;     // circle
  Vec2 size{0, 0};      // box
  Vec2 offset{0, 0};
  bool edge = false;    // circle: spawn on the rim only
  bool radial = false;  // direction points away from the shape centre (plus the cone)
};

struct ParticleConfig {
  float duration = 1;
  bool looping = false;
  bool playOnAwake = true;
  FloatRange startDelay{0};
  float rateOverTime = 10;  // particles/s
  std::vector<ParticleBurst> bursts;

  FloatRange lifetime{1};
  FloatRange startSpeed{100};
  float direction = 90;
  float cone = 30;
  Vec2 gravity{0, 0};  // px/s^2
  float drag = 0;      // 1/s

  FloatRange startSize{20};
  float aspect = 1;
  FloatCurve sizeOverLife;
  FloatRange startRotation{0};
  FloatRange angularVelocity{0};  // degrees/s
  bool alignToVelocity = false;

  Color startColorA = Color::White();
  Color startColorB = Color::White();
  ColorGradient colorOverLife;
  bool additive = false;
  std::vector<std::string> sprites{"fx_soft"};

  EmitterShape shape;
  SimulationSpace space = SimulationSpace::Local;
  int maxParticles = 200;
  std::optional<uint32_t> seed;  // set: every Play repeats the same sequence
};

// Reads a config; each bad or unknown field is logged once ("particles: <where>: ...").
ParticleConfig ParticleConfigFromJson(const nlohmann::json& j, const std::string& where);

}  // namespace lp
