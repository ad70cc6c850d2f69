/*
 * Describes a sphere by its kind, centre and radius; Geometry() first writes the checked radius
 * back into the component.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

ColliderGeometry SphereCollider::Geometry() {
  radius = CheckedSize(radius, "radius");
  return Fields();
}

ColliderGeometry SphereCollider::Fields() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Sphere;
  g.center = center;
  g.radius = radius;
  return g;
}

}  // namespace platform
