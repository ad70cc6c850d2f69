#pragma once
// Holds the Rigidbody on its object to a hinge: a freed door swings on its frame. Without a
// connected body the hinge is fixed in the world where it was when the joint first took effect.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct JointEntry;
}

struct JointLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;
};

class HingeJoint : public Component {
 public:
  ~HingeJoint() override;

  Ref<Rigidbody> connectedBody;  // empty: the world
  Vector3 anchor;                // in this object's local space
  Vector3 axis = Vector3::up();  // in this object's local space
  bool useLimits = false;
  JointLimits limits;

  // Current angle about the axis in degrees, 0 where the joint took effect.
  float angle() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  physics_detail::JointEntry* entry_ = nullptr;
};

}  // namespace platform
