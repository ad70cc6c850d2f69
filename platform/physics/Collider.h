#pragma once
// Base of the box, sphere and capsule colliders and of the capsule mover. A collider is in its
// scene's physics world while it is enabled and its object is active; disabling it or hiding
// the object takes it out (and ends its trigger contacts). It moves with the nearest enabled
// Rigidbody on its object or an ancestor; without one it is static and follows its transform.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderEntry;
}

// A collider's shape in its object's local space, before the object's scale.
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 size;          // box: full edge lengths
  float radius = 0.0f;   // sphere, capsule
  float height = 0.0f;   // capsule: end to end, caps included
  int direction = 1;     // capsule axis: 0 = X, 1 = Y, 2 = Z
  bool operator==(const ColliderGeometry&) const = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  Vector3 center;
  bool isTrigger = false;

  // The enabled Rigidbody this collider moves with, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;
  // The shape with its sizes checked: a negative or zero size is clamped, with a warning.
  virtual ColliderGeometry Geometry() = 0;
  // The shape's fields as they stand, unchecked: cheap enough to compare at every step, so the
  // shape is checked and rebuilt only when they change.
  virtual ColliderGeometry Fields() const = 0;
  // The surface as world-space triangles (three vertices each): navigation baking and the
  // debug view use it.
  void AppendTriangles(std::vector<Vector3>& out);
  // Whether this collider currently takes part in its scene's physics world.
  bool inWorld() const { return world_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Logs the clamp of one bad size and returns the value to use.
  float CheckedSize(float value, const char* what);
  PhysicsWorld* world() const { return world_; }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  physics_detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace platform
