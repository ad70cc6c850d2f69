#pragma once
// A bed or a chest the player can hide in.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {
class Animation;
}

namespace game {

class PlayerController;

enum class HidePlaceType : int32_t { bed = 0, chest = 1 };

struct FloatRange {
  float min = 0;
  float max = 0;
};

class HidePlace : public platform::Component {
 public:
  HidePlaceType hidePlaceType = HidePlaceType::bed;
  platform::Ref<platform::Transform> enterPlace;     // where the body is put when hiding
  platform::Ref<platform::Transform> outPlace;       // where the body is put when leaving
  platform::Ref<platform::Transform> enemyPosition;  // where the enemy stands to search or attack
  int32_t enemyAnimationState = 0;                   // the enemy's attack animation number here
  std::string cameraAnimationName;                   // camera animation when caught here
  FloatRange clampCameraX;                           // yaw range, relative to the enter place's yaw
  FloatRange clampCameraY;                           // pitch range while hidden
  platform::ClipRef hideSound, unhideSound;          // optional
  platform::Ref<platform::Animation> hidePlaceAnimation;  // optional: the lid or blanket
  std::string hidePlaceHideAnimationName, hidePlaceUnhideAnimationName;
  platform::Ref<PlayerController> player;            // found at creation

  void Awake() override;
  // Hide here (bound to the place's interaction event list).
  void Interact();
  // Leave (the "Unhide" button).
  void ExitHidePlace();
};

}  // namespace game
