#pragma once
// A padlock: opens with its needed item, plays its own animation and falls off; counts down the
// padlocks of its door.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace platform {
class Animation;
}

namespace game {

class Door;

class Lock : public platform::Component {
 public:
  platform::Ref<Door> door;  // optional
  int32_t needItem = 0;
  bool removeAfterOpen = false;
  bool isOpen = false;
  platform::Ref<platform::Animation> lockAnimation;  // taken at creation when the lock has one
  std::string unlockAnim;
  bool playItemAnim = false;
  std::string itemAnimation;
  platform::ClipRef unlockSound;

  void Awake() override;
  void UnlockLock();
  void UnlockEvent();
  void LoadState();
};

}  // namespace game
