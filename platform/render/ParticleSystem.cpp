/*
 * Runs a particle emitter from birth to death on the CPU. Enabling registers it with the render
 * world and may start it; Play() emits the burst, and each Simulate() call then moves the living
 * particles, removes the expired ones and emits new ones at the set rate. All randomness comes
 * from one seeded state, so the number and order of draws decide how an effect looks. Stopping
 * ends births only, while disabling also discards the particles.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

namespace {
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Any unit vector perpendicular to `axis`.
Vector3 Perpendicular(const Vector3& axis) {
  // A helper axis nearly parallel to `axis` would give a cross product close to zero, so steep
  // axes use right instead of up.
  Vector3 other = std::abs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
  return Vector3::Cross(axis, other).normalized();
}
}  // namespace

void ParticleSystem::Play() {
  // Zero marks an unseeded generator and is also the one value xorshift can never leave, so a seed
  // of 0 becomes 1. Later calls continue the sequence rather than restart it.
  if (state_ == 0) state_ = seed ? seed : 1;
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  if (burst > 0) Emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  particles_.clear();
  emitDebt_ = 0;
}

bool ParticleSystem::isEmitting() const { return playing_ && (looping || playTime_ < duration); }

float ParticleSystem::Random01() {
  // xorshift32: cheap and repeatable.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The low 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return float(state_ & 0xFFFFFF) / float(0x1000000);
}

Vector3 ParticleSystem::RandomDirection() {
  Vector3 axis = transform().TransformDirection(direction).normalized();
  if (axis.sqrMagnitude() == 0) axis = Vector3::up();
  // Uniform over the spherical cap of half-angle spreadAngle.
  float cosMax = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
  // Equal steps in the cosine cover equal areas of a sphere, so directions don't bunch around the
  // axis. At 180 degrees cosMax is -1 and the cosine spans the whole range; at 0 only the axis is
  // left.
  float cosTheta = 1.0f - Random01() * (1.0f - cosMax);
  // Rounding could push the difference just below zero, which would make the root NaN.
  float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  float phi = 2.0f * Mathf::PI * Random01();
  Vector3 u = Perpendicular(axis), v = Vector3::Cross(axis, u);
  return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleSystem::Emit(int count) {
  Vector3 origin = transform().position();
  // Particles beyond the cap are dropped, not saved for later.
  int room = std::max(0, maxParticles) - int(particles_.size());
  for (int i = 0; i < std::min(count, room); ++i) {
    Particle p;
    Vector3 dir = RandomDirection();
    // Volume grows with the cube of the radius, so the cube root spreads the starts evenly instead
    // of crowding the centre. A draw of 0.125 lands at half the radius.
    p.position = origin + dir * (shapeRadius * std::cbrt(Random01()));
    p.velocity = dir * (speed * (1.0f + speedSpread * (2.0f * Random01() - 1.0f)));
    // The floor keeps the lifetime above zero, because ColorAt() and SizeAt() divide by it.
    p.lifetime = std::max(0.05f, lifetime * (1.0f + lifetimeSpread * (2.0f * Random01() - 1.0f)));
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  Vector3 origin = transform().position();
  const Vector3 gravityStep(0.0f, -9.81f * gravity * dt, 0.0f);
  // Exponential decay makes two half steps slow a particle as much as one full step, so damping
  // alone doesn't depend on the frame rate.
  float keep = damping > 0 ? std::exp(-damping * dt) : 1.0f;
  for (Particle& p : particles_) {
    p.age += dt;
    Vector3 accel = (origin - p.position) * attraction;
    // Each axis gets a push between -wander and +wander, drawn anew every step.
    if (wander > 0) accel += Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) * (2.0f * wander);
    p.velocity = (p.velocity + accel * dt + gravityStep) * keep;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are emitted, so their places count as room in the same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!isEmitting()) return;
  playTime_ += dt;
  // The fraction of a particle left over is carried on. At 3 per second and steps of 0.1 s the
  // debt grows by 0.3, and the fourth step emits one and keeps 0.2.
  emitDebt_ += std::max(rate, 0.0f) * dt;
  int whole = int(emitDebt_);
  emitDebt_ -= float(whole);
  Emit(whole);
}

Color ParticleSystem::ColorAt(const Particle& p) const {
  return Mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeAt(const Particle& p) const {
  return Mathf::Lerp(startSize, endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::OnEnable() {
  RenderWorld::Of(Engine::Current()).Add(*this);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  RenderWorld::Of(Engine::Current()).Remove(*this);
  // A hidden effect leaves nothing behind when it is shown again.
  Stop();
  Clear();
}

// The burst of 60 plus about 7 more over 0.6 s stays under the cap of 90. Play() reads `burst`
// when called, so apply a preset before it.
void ParticleSystem::MakeVanishBurst(ParticleSystem& p) {
  p.rate = 12;
  p.burst = 60;
  p.looping = false;
  p.duration = 0.6f;
  p.maxParticles = 90;
  p.lifetime = 1.1f;
  p.speed = 1.6f;
  p.speedSpread = 0.5f;
  p.spreadAngle = 180;
  p.shapeRadius = 0.25f;
  p.damping = 2.2f;
  p.gravity = -0.05f;  // drifts up a little, like dust in lamplight
  p.startSize = 0.09f;
  p.endSize = 0.02f;
  p.startColor = {0.85f, 0.8f, 1.0f, 0.9f};
  p.endColor = {0.45f, 0.35f, 0.8f, 0.0f};
  p.additive = true;
}

// At 70 per second and lives of at most about 0.63 s, some 44 drops are alive at once, well below
// the cap.
void ParticleSystem::MakeRunningWater(ParticleSystem& p) {
  p.rate = 70;
  p.burst = 0;
  p.looping = true;
  p.maxParticles = 80;
  p.lifetime = 0.55f;
  p.lifetimeSpread = 0.15f;
  p.speed = 0.4f;
  p.speedSpread = 0.3f;
  p.direction = Vector3::down();
  p.spreadAngle = 6;
  p.shapeRadius = 0.015f;
  p.gravity = 1.0f;
  p.startSize = 0.035f;
  p.endSize = 0.02f;
  p.startColor = {0.7f, 0.82f, 0.95f, 0.75f};
  p.endColor = {0.6f, 0.75f, 0.9f, 0.15f};
  p.additive = false;
}

// Supply would settle near 3 x 4 = 12 flies, so the cap of 10 sets the size of the swarm.
// Attraction pulls back what wander scatters.
void ParticleSystem::MakeFlies(ParticleSystem& p) {
  p.rate = 3;
  p.burst = 5;
  p.looping = true;
  p.maxParticles = 10;
  p.lifetime = 4.0f;
  p.lifetimeSpread = 0.3f;
  p.speed = 0.5f;
  p.spreadAngle = 180;
  p.shapeRadius = 0.25f;
  p.wander = 7.0f;
  p.attraction = 5.0f;
  p.damping = 1.5f;
  p.startSize = 0.018f;
  p.endSize = 0.018f;
  p.startColor = {0.05f, 0.05f, 0.04f, 1.0f};
  p.endColor = {0.05f, 0.05f, 0.04f, 0.6f};
  p.additive = false;
}

}  // namespace platform
