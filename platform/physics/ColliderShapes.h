#pragma once
// Geometry of collider shapes, shared by the world (Bullet shapes) and by the triangle lists
// of navigation baking and the debug view.
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

class btCollisionShape;

namespace platform::physics_detail {

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

// The shape with the object's scale applied, as a scene editor scales colliders: boxes per
// axis, spheres by the largest axis, capsules by the largest cross axis and the length axis.
ColliderGeometry ScaledGeometry(ColliderGeometry geometry, const Vector3& lossyScale);
// Where the scaled shape sits in the world: its center point, turned with the object. The
// capsule mover stays upright whatever its object's rotation.
Pose ShapePose(Collider& collider, bool upright);
// A Bullet shape centred on its local origin.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& scaled);
void AppendShapeTriangles(const ColliderGeometry& scaled, const Pose& pose, std::vector<Vector3>& out);

}  // namespace platform::physics_detail
