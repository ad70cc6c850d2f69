#pragma once
// Spins its object about its own axes, in degrees per second of game time.
#include "platform/core/Spinner.h"

namespace game {

class Duskling_Rotate : public platform::Spinner {
 public:
  float X = 0, Y = 0, Z = 0;  // scene values

 protected:
  platform::Vector3 DegreesPerSecond() const override { return {X, Y, Z}; }
};

}  // namespace game
