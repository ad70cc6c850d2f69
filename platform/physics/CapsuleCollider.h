#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end; below 2 * radius the capsule is a sphere
  int direction = 1;    // 0 = X, 1 = Y, 2 = Z

  ColliderGeometry Geometry() override;
  ColliderGeometry Fields() const override;
};

}  // namespace platform
