/*
 * Simulates one emitter and turns its live particles into sprite quads. Configure stores the
 * settings and may call Play, which resets the emission clock; each Update then ages the
 * particles, works out the slice of emission time the frame covers and spawns what falls inside
 * it. All randomness comes from one generator, so with a seed the order of the draws decides how
 * the effect looks. CollectQuads only reads this state.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RandomSeeds.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {

// Emitters without a seed still differ from one another, in an order that
// starts again from the run's seed whenever that changes (a replayed game).
uint64_t NextAutoSeed() {
  // Shared by all emitters, so an unseeded emitter's sequence depends on how many were created
  // before it.
  static uint64_t counter = 0;
  static unsigned generation = 0;
  if (generation != RandomSeeds::Generation()) {
    generation = RandomSeeds::Generation();
    counter = RandomSeeds::Root() ? RandomSeeds::For("particles") : 0x9e3779b97f4a7c15ULL;
  }
  counter += 0x9e3779b97f4a7c15ULL;
  return counter;
}

Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextAutoSeed()) { particles_.reserve(config_.maxParticles); }
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Configure(const nlohmann::json& props) {
  Configure(ParticleConfigFromJson(props, gameObject() ? gameObject()->name() : std::string("ParticleSystem")));
}

void ParticleSystem::Configure(const ParticleConfig& config) {
  config_ = config;
  // CollectQuads takes the sprite index modulo the list's size, so the list must not be empty.
  if (config_.sprites.empty()) config_.sprites.push_back("fx_soft");
  config_.maxParticles = std::max(1, config_.maxParticles);
  particles_.clear();
  particles_.reserve(config_.maxParticles);
  // Play returns at once while this is set, so it is cleared first to make the new settings start
  // from time 0.
  playing_ = false;
  if (config_.playOnAwake && isActiveAndEnabled()) Play();
}

void ParticleSystem::SetStartLifetime(FloatRange seconds) {
  // Keeps the rule that lifetimes are above 0, which the age / lifetime division relies on.
  // Particles already alive keep the lifetime they drew.
  if (seconds.min <= 0) {
    log::Warn("particles: start lifetime {} must be above 0; kept {}", seconds.min, config_.lifetime.min);
    return;
  }
  config_.lifetime = {seconds.min, std::max(seconds.min, seconds.max)};
}

void ParticleSystem::Play() {
  if (playing_) return;
  // Seeded before the delay is drawn, so the start delay repeats along with the particles.
  if (config_.seed) rng_.Seed(*config_.seed);
  playing_ = true;
  time_ = 0;
  nextRateEmit_ = 0;
  delay_ = rng_.Range(config_.startDelay.min, config_.startDelay.max);
}

// Particles already alive play out, because Simulate ages them before it looks at playing_.
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

// Also true during the start delay. It turns false at a one-shot's duration, while playing_ stays
// set until the last particle is gone.
bool ParticleSystem::isEmitting() const {
  return playing_ && (config_.looping || time_ - delay_ < config_.duration);
}

// Works whether or not the emitter is playing. The matrix is refreshed here because Spawn uses the
// stored one for world-space particles.
void ParticleSystem::Emit(int count) {
  if (gameObject()) spawnMatrix_ = gameObject()->WorldMatrix();
  for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::Simulate(float dt) {
  // Written as a negation so that NaN is turned away as well as zero and negative steps.
  if (!(dt > 0)) return;
  // Must come before spawning: new particles are advanced to the end of the frame by Spawn and
  // would otherwise move twice.
  Age(dt);
  if (!playing_) return;
  const double duration = config_.duration;
  // Zero on this clock is the end of the start delay. With a delay of 0.5, time_ at 0.4 and dt 0.2
  // it runs from -0.1 to 0.1, and only 0..0.1 emits.
  double e0 = time_ - delay_, e1 = time_ + dt - delay_;  // emission clock
  time_ += dt;
  if (e1 > 0) {
    double from = std::max(0.0, e0);
    double to = config_.looping ? e1 : std::min(e1, duration);
    if (to > from) {
      if (config_.space == SimulationSpace::World && gameObject()) spawnMatrix_ = gameObject()->WorldMatrix();
      EmitBursts(from, to, e1);
      EmitRate(from, to, e1);
    }
  }
  if (!config_.looping && e1 >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    // A dead particle is overwritten by the last one, and i stays put so that the moved particle
    // is aged too. This shuffles the list, which is why CollectQuads orders quads by age.
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    Integrate(p, config_.gravity * p.scale, config_.drag, dt);
    ++i;
  }
}

void ParticleSystem::Integrate(Particle& p, Vec2 gravity, float drag, float dt) {
  p.vel += gravity * dt;
  // The floor at 0 stops a long step from reversing the motion: drag 5 with dt 0.5 would give a
  // factor of -1.5.
  if (drag > 0) p.vel = p.vel * std::max(0.0f, 1 - drag * dt);
  p.pos += p.vel * dt;
  p.rotation += p.angularVelocity * dt;
}

// Bursts whose time falls in [from, to) of the emission clock; a one-shot's
// window also closes on `duration` itself so a burst placed there still fires.
void ParticleSystem::EmitBursts(double from, double to, double frameEnd) {
  if (config_.bursts.empty()) return;
  const double d = config_.duration;
  bool closedEnd = !config_.looping && to >= d;
  // A frame can straddle cycles. With d = 1 and a window of 0.9 to 1.1, cycles 0 and 1 are both
  // tried, and a burst at time 0 fires at t = 1 with a pre-age of 0.1.
  long long firstCycle = config_.looping ? static_cast<long long>(std::floor(from / d)) : 0;
  long long lastCycle = config_.looping ? static_cast<long long>(std::floor(to / d)) : 0;
  for (long long c = firstCycle; c <= lastCycle; ++c) {
    for (const ParticleBurst& b : config_.bursts) {
      if (config_.looping && b.time >= d) continue;  // the next cycle's start
      double t = c * d + b.time;
      bool inside = t >= from && (t < to || (closedEnd && t <= to));
      if (!inside) continue;
      int count = rng_.RangeInt(b.minCount, b.maxCount);
      for (int i = 0; i < count; ++i) Spawn(static_cast<float>(frameEnd - t));
    }
  }
}

void ParticleSystem::EmitRate(double from, double to, double frameEnd) {
  if (config_.rateOverTime <= 0) return;
  const double interval = 1.0 / config_.rateOverTime;
  if (nextRateEmit_ < from) nextRateEmit_ = from;
  // nextRateEmit_ carries over between frames, so the spacing does not depend on frame length. At
  // 20 per second a window of 0 to 0.12 spawns at 0, 0.05 and 0.1, and the next waits for 0.15.
  for (; nextRateEmit_ < to; nextRateEmit_ += interval) Spawn(static_cast<float>(frameEnd - nextRateEmit_));
}

// preAge is how long before the frame's end the particle was due. Adding, removing or moving a
// random draw here changes every later particle of a seeded effect.
void ParticleSystem::Spawn(float preAge) {
  if (static_cast<int>(particles_.size()) >= config_.maxParticles) return;
  const ParticleConfig& c = config_;
  Particle p;
  p.lifetime = c.lifetime.Lerp(rng_.Unit());
  if (preAge >= p.lifetime) return;
  // Place on the shape.
  Vec2 local = c.shape.offset;
  if (c.shape.type == EmitShape::Circle) {
    // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
    // radius, and that inner disc is a quarter of the circle.
    float r = c.shape.edge ? c.shape.radius : c.shape.radius * std::sqrt(rng_.Unit());
    local += FromAngle(rng_.Range(0, 360)) * r;
  } else if (c.shape.type == EmitShape::Box) {
    local += Vec2{(rng_.Unit() - 0.5f) * c.shape.size.x, (rng_.Unit() - 0.5f) * c.shape.size.y};
  }
  float heading = c.direction;
  Vec2 fromCentre = local - c.shape.offset;
  // A particle at the very centre has no outward direction and keeps the configured one.
  if (c.shape.radial && fromCentre.Length() > 1e-4f) heading = std::atan2(fromCentre.y, fromCentre.x) * kRad2Deg;
  heading += (rng_.Unit() - 0.5f) * c.cone;
  p.pos = local;
  p.vel = FromAngle(heading) * c.startSpeed.Lerp(rng_.Unit());
  p.size = c.startSize.Lerp(rng_.Unit());
  p.rotation = c.startRotation.Lerp(rng_.Unit());
  p.angularVelocity = c.angularVelocity.Lerp(rng_.Unit());
  p.color = Color::Lerp(c.startColorA, c.startColorB, rng_.Unit());
  p.sprite = static_cast<uint16_t>(rng_.RangeInt(0, static_cast<int>(c.sprites.size()) - 1));
  // World particles take on the emitter's transform once, at birth, and ignore its later moves.
  // The scale is the root of the area factor: 2 by 2 has determinant 4 and gives 2.
  if (c.space == SimulationSpace::World) {
    p.pos = spawnMatrix_.Apply(p.pos);
    p.vel = spawnMatrix_.ApplyVector(p.vel);
    p.scale = std::sqrt(std::fabs(spawnMatrix_.Determinant()));
    p.rotation += spawnMatrix_.RotationDegrees();
  }
  // Moves the particle along its path by its pre-age, so those born within one frame are spread
  // out and not bunched at the emitter.
  Integrate(p, c.gravity * p.scale, c.drag, preAge);
  p.age = preAge;
  particles_.push_back(p);
}

void ParticleSystem::CollectQuads(std::vector<SpriteQuad>& out) const {
  if (particles_.empty() || !gameObject()) return;
  const bool world = config_.space == SimulationSpace::World;
  const Affine objectToWorld = gameObject()->WorldMatrix();
  const int spriteCount = static_cast<int>(config_.sprites.size());
  out.reserve(out.size() + particles_.size());
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Color color = p.color * config_.colorOverLife.Evaluate(t);
    float size = p.size * config_.sizeOverLife.Evaluate(t);
    if (color.a <= 0.002f || size <= 0.01f) continue;
    float rotation = p.rotation;
    if (config_.alignToVelocity && (p.vel.x != 0 || p.vel.y != 0))
      rotation = std::atan2(p.vel.y, p.vel.x) * kRad2Deg - 90;  // sprite's up along the motion
    Affine place = Affine::Translate(p.pos) * Affine::Rotate(rotation);
    SpriteQuad q;
    // Points into config_, so the quads must be used before the emitter is configured again or
    // destroyed.
    q.sprite = &config_.sprites[p.sprite % spriteCount];
    // World particles are already placed; local ones go through the object's current matrix and so
    // follow it.
    q.transform = world ? place * Affine::Scale({p.scale, p.scale}) : objectToWorld * place;
    q.size = {size * config_.aspect, size};
    q.color = color;
    q.additive = config_.additive;
    q.order = -p.age;  // older first, the newest on top
    out.push_back(q);
  }
}

void ParticleSystem::OnEnable() {
  if (!config_.playOnAwake) return;
  // Every enable is a fresh start; playing_ is cleared because Play would otherwise do nothing.
  Clear();
  playing_ = false;
  Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update(float dt) {
  if (isAlive()) Simulate(dt);
}

void RegisterParticleComponents() {
  RegisterComponentType("ParticleSystem", [](GameObject& object, const nlohmann::json& props) {
    object.AddComponent<ParticleSystem>()->Configure(props);
  });
}

}  // namespace lp
