#pragma once
// Start-up settings of the front end: the screen stays awake, 60 frames a second, and the
// quality level follows the device's memory, without storing the result.
#include "platform/core/Component.h"

namespace game {

class Optimizer : public platform::Component {
 public:
  void Start() override;
};

}  // namespace game
