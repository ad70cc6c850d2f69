#include "enemy/LandingNoise.h"

#include "enemy/Noise.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace game {

using namespace platform;

namespace {
// As fast as a thing dropped from the hand meets the floor; a thing set down or rolling is silent.
constexpr float kLandingSpeed = 2.0f;
}  // namespace

void LandingNoise::OnCollisionEnter(const Collision& collision) {
  if (collision.relativeVelocity.magnitude() <= kLandingSpeed) return;
  Vector3 point = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
  EmitNoise({point, loudness, NoiseCause::itemDropped, what, &gameObject()});
}

}  // namespace game
