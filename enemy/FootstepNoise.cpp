/*
 * Emits a noise at the player's position each frame they move outside a hiding place; crouching
 * with masking 0.5 gives loudness 0.5 * 0.5 = 0.25.
 */
#include "enemy/FootstepNoise.h"

#include "enemy/Noise.h"
#include "player/PlayerController.h"

namespace game {

void FootstepNoise::Start() {
  if (!player) player = GetComponent<PlayerController>();
}

void FootstepNoise::Update() {
  PlayerController* p = player.Get();
  if (!p || !p->playerMoving || p->hidePlace) return;
  float loudness = (p->crouch ? kLoudness.crouching : kLoudness.walking) * masking;
  EmitNoise({p->transform().position(), loudness, NoiseCause::footsteps, "your footsteps", &p->gameObject()});
}

}  // namespace game
