#pragma once
// A decoration that turns about its own axes, X, Y and Z degrees per second.
#include "platform/core/Component.h"

namespace game {

class Toolkit_Rotate : public platform::Component {
 public:
  float X = 0.0f, Y = 0.0f, Z = 0.0f;

  void Update() override;
};

}  // namespace game
