#pragma once
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace game {

// Event lists run when its object is shown and when it is hidden.
class EnabledISABLE : public platform::Component {
 public:
  platform::EventList enable, disable;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
