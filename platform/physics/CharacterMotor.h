#pragma once
// Collide and slide for the capsule mover, on the world's capsule sweeps: lift by the step
// height, slide sideways along what is hit, then settle down onto the ground. A step that lands
// higher than the step height or on a slope steeper than the limit is redone without the lift.
#include "platform/core/Math.h"
#include "platform/physics/CharacterController.h"

namespace platform {

class PhysicsWorld;

namespace physics_detail {

// Gap kept between the capsule and surfaces, so that each sweep starts clear of them.
constexpr float kMoverSkin = 0.01f;

struct MotorSettings {
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;
  float halfHeight = 1.0f;  // capsule centre to base
  bool wasGrounded = false;
};

struct MotorResult {
  Vector3 center;
  CollisionFlags flags = kCollidedNone;
};

MotorResult MoveCapsule(PhysicsWorld& world, CharacterController& mover, const Vector3& center, const Vector3& motion,
                        const MotorSettings& settings);
// Moves the capsule centre out of the solid colliders it overlaps (after a teleport, a change of
// height, or a body that moved into it).
Vector3 Depenetrate(PhysicsWorld& world, CharacterController& mover, Vector3 center);

}  // namespace physics_detail
}  // namespace platform
