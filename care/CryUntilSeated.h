#pragma once
// The third night's crying from the rocker stops once the baby has been seated: the first task
// is done. The controller only switches the crying on.
#include "platform/core/Component.h"

namespace game {

class CryUntilSeated : public platform::Component {
 public:
  void Update() override;
};

}  // namespace game
