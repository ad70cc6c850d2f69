#pragma once
// Sitting on a chair through the interaction ray, and standing up again with "Unhide" or
// another interaction.
#include "platform/core/Component.h"

namespace game {
class ChairSit;
}

namespace game {

class ChairUse : public platform::Component {
 public:
  platform::Ref<ChairSit> chair;

  void Toggle();
  void Update() override;

 private:
  bool seated_ = false;
};

}  // namespace game
