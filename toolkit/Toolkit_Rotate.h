#pragma once
// A decoration that turns about its own axes, X, Y and Z degrees per second.
#include "platform/core/Spinner.h"

namespace game {

class Toolkit_Rotate : public platform::Spinner {
 public:
  float X = 0.0f, Y = 0.0f, Z = 0.0f;

 protected:
  platform::Vector3 DegreesPerSecond() const override { return {X, Y, Z}; }
};

}  // namespace game
