/*
 * Moves an upright capsule on request: SimpleMove adds gravity and calls Move, which frees the
 * capsule from overlaps, runs the motor, then stores the new position, velocity and contact flags.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Time.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

ColliderGeometry CharacterController::Geometry() {
  radius = CheckedSize(radius, "radius");
  height = CheckedSize(height, "height");
  return Fields();
}

ColliderGeometry CharacterController::Fields() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.center = center;
  g.radius = radius;
  g.height = height;
  g.direction = 1;
  return g;
}

void CharacterController::OnEnable() {
  fallSpeed_ = 0.0f;
  Collider::OnEnable();
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  if (!inWorld()) return grounded_;
  float dt = Time::deltaTime();
  // From rest with gravity -10 and dt 0.1, the speed becomes -1 and this frame's drop 0.1.
  fallSpeed_ += Physics::gravity().y * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (grounded_ && fallSpeed_ < 0.0f) fallSpeed_ = 0.0f;  // landed
  if ((flags_ & kCollidedAbove) && fallSpeed_ > 0.0f) fallSpeed_ = 0.0f;
  return grounded_;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!inWorld()) return kCollidedNone;
  PhysicsWorld& physics = *world();
  const btConvexShape& shape = physics.MoverShape(*this);
  Transform& t = transform();
  Vector3 start = t.position();
  // The motor works on capsule centres, so this world-space offset is subtracted again before the
  // transform is set.
  Vector3 offset = t.TransformPoint(center) - start;
  Vector3 from = physics_detail::Depenetrate(physics, *this, start + offset);
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  // grounded_ still holds the previous move's result here, which lets the motor step up and snap
  // down.
  physics_detail::MotorSettings settings{stepOffset, slopeLimit, -low.y(), grounded_};
  physics_detail::MotorResult result = physics_detail::MoveCapsule(physics, *this, from, motion, settings);
  t.SetPosition(result.center - offset);
  physics.PlaceMover(*this, result.center);
  float dt = Time::deltaTime();
  // Measured from before the overlap was resolved, so that push counts too; a zero dt gives zero
  // velocity.
  velocity_ = dt > 0.0f ? (t.position() - start) / dt : Vector3::zero();
  flags_ = result.flags;
  grounded_ = (flags_ & kCollidedBelow) != 0;
  return flags_;
}

}  // namespace platform
