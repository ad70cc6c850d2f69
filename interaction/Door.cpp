/*
 * Plays a door's animations and sounds and remembers in `state` which side it was opened from.
 * DoorSiders passes its side to InteractDoor, which either rattles, closes or opens the door. The
 * key lock and the padlocks are separate holds: UnlockDoor clears only `locked`, while code that
 * releases a padlock lowers locksCount and then calls UpdateState, as DialCode does.
 */
#include "interaction/Door.h"

#include "common/SceneRefs.h"
#include "night/Night.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Captions.h"

namespace game {

using namespace platform;

namespace {
void ShowLockedMessage() {
  if (Night* night = Night::Current()) night->ShowInfo("Door is Locked!!");
}
}  // namespace

void Door::PlaySound(const ClipRef& clip, const char* caption) const {
  // Without a clip the caption is skipped too, so no caption describes a sound that was not
  // played.
  if (!clip) return;
  AudioSource::PlayClipAtPoint(clip, transform().position());
  Captions::ShowFrom(caption, transform().position());
}

void Door::PlayAnimation(const std::string& name) {
  if (Animation* animation = animationDoor.Get())
    animation->Play(name);
  else
    ReportMissing(*this, "animationDoor");
}

void Door::InteractDoor(int sideID) {
  // Presses during a running animation are ignored, so `state` cannot flip halfway through a
  // swing.
  if (Animation* animation = animationDoor.Get(); animation && animation->isPlaying()) return;
  if (locked || locksCount != 0) {
    PlaySound(tryOpenSound, "[door rattles, locked]");
    PlayAnimation(tryOpenName);
    ShowLockedMessage();
  } else if (state != 0) {
    PlaySound(closeSound, "[door shuts]");
    // Closes the way it was opened, whichever side the player stands on now.
    PlayAnimation(state == 1 ? closeNameA : closeNameB);
    state = 0;
  } else {
    PlaySound(openSound, "[door creaks open]");
    if (sideID == 0) {
      PlayAnimation(openNameA);
      state = 1;
    } else {
      PlayAnimation(openNameB);
      state = 2;
    }
  }
}

void Door::UnlockDoor() {
  PlaySound(unlockSound, "[lock clicks open]");
  locked = false;
}

void Door::UpdateState() {
  if (locksCount > 0) return;
  // From here physics moves the door; the scene's hinge keeps it on its frame.
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = false;
}

// Replays the opening animation, without its sound, to bring a restored open door back to its
// pose. State 0 needs no animation.
void Door::LoadState() {
  if (Animation* animation = animationDoor.Get()) {
    if (state == 1) animation->Play(openNameA);
    if (state == 2) animation->Play(openNameB);
  }
  UpdateState();
}

void DoorSiders::InteractWithDoor() {
  if (Door* door = genDoor.Get())
    door->InteractDoor(doorSideID);
  else
    ReportMissing(*this, "genDoor");
}

}  // namespace game
