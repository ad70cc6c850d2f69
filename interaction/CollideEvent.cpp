/*
 * Plays a sound at the object's own position when something hits it hard enough.
 */
#include "interaction/CollideEvent.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"

namespace game {

using namespace platform;

namespace {
constexpr float kKnockSpeed = 2.0f;
}

void CollideEvent::OnCollisionEnter(const Collision& collision) {
  // A contact at exactly 2 stays silent, as does an unset clip.
  if (collision.relativeVelocity.magnitude() <= kKnockSpeed || !collideSound) return;
  AudioSource::PlayClipAtPoint(collideSound, transform().position());
}

}  // namespace game
