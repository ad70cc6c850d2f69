/*
 * Describes a box in local space; the checked form also writes its corrected edge lengths back
 * into the collider.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

ColliderGeometry BoxCollider::Geometry() {
  size = {CheckedSize(size.x, "size.x"), CheckedSize(size.y, "size.y"), CheckedSize(size.z, "size.z")};
  return Fields();
}

ColliderGeometry BoxCollider::Fields() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Box;
  g.center = center;
  g.size = size;
  return g;
}

}  // namespace platform
