#pragma once
// A small billboard emitter: the vanish burst, running water, the flies around a dirty baby.
// Particles live in world space and are simulated in scaled time by the render world, headless
// runs included, so a paused game freezes them.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  // Emission.
  float rate = 10.0f;          // particles per second while playing
  int burst = 0;               // emitted at once by Play()
  bool looping = true;         // false: emit for `duration` seconds, then stop
  float duration = 1.0f;
  bool playOnEnable = true;    // showing the object starts it
  int maxParticles = 200;

  // Each particle.
  float lifetime = 1.0f;
  float lifetimeSpread = 0.2f;  // fraction of random variation
  float speed = 1.0f;
  float speedSpread = 0.3f;
  Vector3 direction = Vector3::up();  // in the object's local space
  float spreadAngle = 180.0f;         // degrees around `direction`; 180 = every way
  float shapeRadius = 0.0f;           // particles start within this sphere around the object
  float gravity = 0.0f;               // times 9.81 m/s² downwards
  float damping = 0.0f;               // per second, slows particles down
  float wander = 0.0f;                // random acceleration (flies)
  float attraction = 0.0f;            // pull back towards the emitter (flies circling)

  // Looks, over each particle's life from birth (t = 0) to death (t = 1).
  float startSize = 0.1f;
  float endSize = 0.1f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  bool additive = false;  // light-like sparkles add to the picture; smoke and flies cover it

  uint32_t seed = 1;  // the same seed gives the same particles

  void Play();
  void Stop();  // stops emitting; living particles fade out
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Colour and size of a particle at its point of life.
  Color ColorAt(const Particle& p) const;
  float SizeAt(const Particle& p) const;

  // One step of `dt` seconds; the render world calls it every frame.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

  // Presets for the game's three effects; they set fields only, so a scene can still adjust.
  static void MakeVanishBurst(ParticleSystem& p);
  static void MakeRunningWater(ParticleSystem& p);
  static void MakeFlies(ParticleSystem& p);

 private:
  friend class RenderWorld;
  void Emit(int count);
  float Random01();
  Vector3 RandomDirection();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;
  uint32_t state_ = 0;
  size_t slot_ = size_t(-1);
};

}  // namespace platform
