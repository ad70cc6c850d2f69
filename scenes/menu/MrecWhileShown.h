#pragma once
// Keeps the medium rectangle to the screen it sits on: shown with its object, hidden with it, so
// the ad never covers the settings or the other screens opened from the menu.
#include "platform/core/Component.h"

namespace scenes {

class MrecWhileShown : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace scenes
