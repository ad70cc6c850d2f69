#pragma once
// Turns the enemy's head toward the player during the attack on a bed.
#include "platform/core/GameObject.h"

namespace platform {
class Animator;
}

namespace game {

class IKControl : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;  // taken at start
  bool ikActive = false;
  platform::Ref<platform::Transform> lookObj;  // at start: the player of the Enemy on this object

  void Start() override;
  void OnAnimatorIK(int layer) override;
};

}  // namespace game
