#pragma once
// A turning decoration: rotate x speed degrees per second about the object's own axes.
#include "platform/core/Spinner.h"

namespace game {

class Rotate : public platform::Spinner {
 public:
  // Scene values.
  platform::Vector3 rotate;  // axis weights
  float speed = 0.0f;

 protected:
  platform::Vector3 DegreesPerSecond() const override { return rotate * speed; }
};

}  // namespace game
