#pragma once
// A door is heard when it swings open or shut, whoever moves it.
#include "platform/core/Component.h"

namespace game {

class Door;

class DoorNoise : public platform::Component {
 public:
  platform::Ref<Door> door;  // at start: the one on this object

  void Start() override;
  void Update() override;

 private:
  int lastState_ = 0;
};

}  // namespace game
