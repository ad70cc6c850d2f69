#include "enemy/DoorNoise.h"

#include "enemy/Noise.h"
#include "interaction/Door.h"
#include "platform/animation/Animation.h"

namespace game {

void DoorNoise::Start() {
  if (!door) door = GetComponent<Door>();
  if (Door* d = door.Get()) lastState_ = d->state;
}

void DoorNoise::Update() {
  Door* d = door.Get();
  if (!d || d->state == lastState_) return;
  bool opened = lastState_ == 0;
  lastState_ = d->state;
  // Only a door that swings is heard; one set open or shut without moving (a restored save) is not.
  platform::Animation* swing = d->animationDoor.Get();
  if (swing && !swing->isPlaying()) return;
  EmitNoise({d->transform().position(), kLoudness.door, NoiseCause::door, opened ? "the door open" : "the door shut",
             &d->gameObject()});
}

}  // namespace game
