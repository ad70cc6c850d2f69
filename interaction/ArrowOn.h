#pragma once
#include "platform/core/GameObject.h"

namespace game {

// Guide arrows swapped, and the player guided to `rot`, when an item is picked up.
class ArrowOn : public platform::Component {
 public:
  platform::Ref<platform::GameObject> arrowstoOff, arrowstoOn;
  platform::Ref<platform::Transform> rot;

  void SwitchArrows();
};

}  // namespace game
