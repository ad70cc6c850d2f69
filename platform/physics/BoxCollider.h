/*
 * Declares a box collider sized by full edge lengths, before object scale.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  ColliderGeometry Geometry() override;
  ColliderGeometry Fields() const override;
};

}  // namespace platform
