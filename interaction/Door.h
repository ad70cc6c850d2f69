#pragma once
// A door that opens and closes with one pair of animations per side it is opened from. It can be
// key-locked and held shut by padlocks (Lock components counting down locksCount).
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace platform {
class Animation;
}

namespace game {

class Door : public platform::Component {
 public:
  platform::Ref<platform::Animation> animationDoor;
  std::string openNameA, openNameB;    // opened from side 0 / from any other side
  std::string closeNameA, closeNameB;  // closing after opening from side 0 / the other side
  std::string tryOpenName;             // the rattle of a locked door
  bool locked = false;                 // key-locked
  platform::ClipRef openSound, closeSound, tryOpenSound, unlockSound;
  int32_t keyID = 0;
  int32_t state = 0;       // 0 closed, 1 open from side 0, 2 open from another side
  int32_t locksCount = 0;  // padlocks still closed

  void InteractDoor(int sideID);
  void UnlockDoor();
  // Frees a door with a rigid body once no padlock holds it.
  void UpdateState();
  // After a saved game restored the fields.
  void LoadState();

 private:
  // The clip where the door stands, and its caption for a player within earshot.
  void PlaySound(const platform::ClipRef& clip, const char* caption) const;
  void PlayAnimation(const std::string& name);
};

// One side of a door: what the interaction ray and the enemy's door ray hit.
class DoorSiders : public platform::Component {
 public:
  int32_t doorSideID = 0;  // 0 for side A
  platform::Ref<Door> genDoor;

  void InteractWithDoor();
};

}  // namespace game
