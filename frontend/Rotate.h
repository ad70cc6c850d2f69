#pragma once
// A turning decoration: rotate x speed degrees per second about the object's own axes.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class Rotate : public platform::Component {
 public:
  // Scene values.
  platform::Vector3 rotate;  // axis weights
  float speed = 0.0f;

  void Update() override;
};

}  // namespace game
