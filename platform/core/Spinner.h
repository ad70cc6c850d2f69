#pragma once
// A decoration that turns about its own axes, in degrees per second of game time (it stands
// still at time scale 0). The named spinners of the menus and toolkits say only how fast.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Spinner : public Component {
 public:
  void Update() final;

 protected:
  virtual Vector3 DegreesPerSecond() const = 0;
};

}  // namespace platform
