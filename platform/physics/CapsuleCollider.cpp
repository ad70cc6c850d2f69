/*
 * Describes a capsule in local space, repairing the stored fields first when the checked form is
 * requested.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Log.h"

namespace platform {

ColliderGeometry CapsuleCollider::Geometry() {
  radius = CheckedSize(radius, "radius");
  height = CheckedSize(height, "height");
  if (direction < 0 || direction > 2) {
    Debug::LogWarning("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                      " is not 0, 1 or 2; using 1 (Y)");
    // Written to the field itself, so a direction of 5 warns here once and the next call finds 1.
    direction = 1;
  }
  return Fields();
}

ColliderGeometry CapsuleCollider::Fields() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.center = center;
  g.radius = radius;
  g.height = height;
  g.direction = direction;
  return g;
}

}  // namespace platform
