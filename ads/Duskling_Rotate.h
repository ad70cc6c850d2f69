#pragma once
// Spins its object about its own axes, in degrees per second of game time.
#include "platform/core/Component.h"

namespace game {

class Duskling_Rotate : public platform::Component {
 public:
  float X = 0, Y = 0, Z = 0;  // scene values

  void Update() override;
};

}  // namespace game
