#include "interaction/Lock.h"

#include "interaction/Door.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"

namespace game {

using namespace platform;

void Lock::Awake() {
  if (Animation* own = GetComponent<Animation>()) lockAnimation = own;
}

void Lock::UnlockLock() {
  if (Door* held = door.Get()) {
    --held->locksCount;
    held->UpdateState();
  }
  isOpen = true;
  if (unlockSound) AudioSource::PlayClipAtPoint(unlockSound, transform().position());
  UnlockEvent();
}

void Lock::UnlockEvent() {
  // The padlock drops off the door.
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = false;
  if (Animation* animation = lockAnimation.Get()) animation->Play(unlockAnim);
}

void Lock::LoadState() {
  // The door's count comes back with the door's own saved state, so only the lock itself falls.
  if (isOpen) UnlockEvent();
}

}  // namespace game
