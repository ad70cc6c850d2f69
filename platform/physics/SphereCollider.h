/*
 * Declares a collider whose shape is a sphere of an adjustable radius.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderGeometry Geometry() override;
  ColliderGeometry Fields() const override;
};

}  // namespace platform
