#pragma once
// A particle emitter on a scene object, drawn by the UI pass as one quad per
// live particle (QuadSource). Configured from an effect prefab's JSON (see
// ParticleConfig.h); an effect is an object tree with one emitter per object.
//
// Life cycle: Play starts the emission clock (after the start delay). A
// one-shot emits for `duration` and stops playing once its last particle
// died; a looping emitter repeats its cycle (bursts included) until Stop.
// Stop ends emission at once and lets live particles finish; Clear removes them.
// With playOnAwake the emitter restarts whenever its object becomes active, and
// it is stopped and cleared when the object is deactivated (pooled effects).
//
// Particle positions are in the object's local space (design px), moved into
// the world by the object's WorldMatrix() when the quads are collected; with
// world simulation space they are stored in world space at emission.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/render/SpriteQuad.h"
#include "engine/scene/Component.h"

namespace lp {

struct Particle {
  Vec2 pos;        // local px, or world units in world space
  Vec2 vel;        // per s, same frame as pos
  float age = 0;   // s
  float lifetime = 1;
  float size = 0;  // px
  float rotation = 0;         // degrees
  float angularVelocity = 0;  // degrees/s
  float scale = 1;            // world space: the emitter's scale at emission
  Color color;
  uint16_t sprite = 0;
};

class ParticleSystem : public Component, public QuadSource {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Replaces the settings and clears all particles; plays at once when
  // playOnAwake and the object is active.
  void Configure(const nlohmann::json& props);
  void Configure(const ParticleConfig& config);
  const ParticleConfig& config() const { return config_; }
  // New start lifetime for particles emitted from now on.
  void SetStartLifetime(FloatRange seconds);

  void Play();
  void Stop();
  void Clear();
  // Emits `count` particles at once, playing or not.
  void Emit(int count);
  // Advances the emitter by dt seconds (the scene does it every frame).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  bool isLooping() const { return config_.looping; }
  // Still playing or has live particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds since Play, start delay included.
  double time() const { return time_; }

  void CollectQuads(std::vector<SpriteQuad>& out) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void Age(float dt);
  void EmitScheduled(double from, double to);
  void EmitBursts(double from, double to, double frameEnd);
  void EmitRate(double from, double to, double frameEnd);
  // Spawns one particle born `preAge` seconds before the end of this frame.
  void Spawn(float preAge);
  static void Integrate(Particle& p, Vec2 gravity, float drag, float dt);

  ParticleConfig config_;
  std::vector<Particle> particles_;
  ParticleRandom rng_;
  Affine spawnMatrix_;       // object -> world at this emission, for world space
  bool playing_ = false;
  double time_ = 0;          // since Play
  float delay_ = 0;          // drawn at Play
  double nextRateEmit_ = 0;  // emission clock time of the next rate particle
};

}  // namespace lp
