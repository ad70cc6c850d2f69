#pragma once
// Noises the enemy may hear. Anything can emit one: footsteps, a dropped item where it lands, a
// door, the creaking board, the baby crying. Every enemy that listens hears it when the walking
// path from it to the noise is at most its hearing radius times the loudness, so a wall between
// them counts as the way round it.
//
//   game::EmitNoise({point, game::kLoudness.itemLanding, game::NoiseCause::itemDropped, "the bottle drop"});
//
// Loudness 1 is a sitter walking; a crouching sitter is 0.5. Lower it at the emitting side to mask
// a noise (thunder over footsteps: FootstepNoise::masking).
#include <string>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace game {

enum class NoiseCause { footsteps, itemDropped, door, creakingBoard, babyCrying, other };

struct Noise {
  platform::Vector3 point;
  float loudness = 1;
  NoiseCause cause = NoiseCause::other;
  std::string what;  // how a line names it after "It heard ": "the bottle drop", "the door"
  const platform::GameObject* source = nullptr;  // what made it, when known (the enemy ignores its own doors)
};

struct Loudness {
  float walking = 1.0f;
  float crouching = 0.5f;
  float door = 1.3f;
  float itemLanding = 2.5f;
  float creakingBoard = 4.0f;
  float babyCrying = 2.5f;
};
inline constexpr Loudness kLoudness{};

class Enemy;

// Tells every listening enemy.
void EmitNoise(const Noise& noise);

// An enabled enemy listens; a disabled or sleeping one does not.
void ListenForNoises(Enemy& enemy);
void StopListeningForNoises(Enemy& enemy);

}  // namespace game
