#pragma once
// The capsule mover: an upright capsule moved on request, colliding with and sliding along solid
// colliders, climbing steps up to stepOffset and slopes up to slopeLimit. It is not pushed by
// physics and never enters solid colliders, but it passes through trigger volumes (and sets
// them off). Height, radius and center may change every frame; setting the transform directly
// teleports it. A disabled mover neither collides nor moves.
#include "platform/physics/Collider.h"

namespace platform {

enum CollisionFlags : unsigned { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
 public:
  float height = 2.0f;
  float radius = 0.5f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees

  // Moves at `speed` units per second over this frame's time: the vertical part of `speed` is
  // ignored; gravity accumulates while airborne and the fall speed resets on landing.
  // Returns isGrounded().
  bool SimpleMove(const Vector3& speed);
  // Moves by `motion` now, without gravity.
  CollisionFlags Move(const Vector3& motion);

  // Touched ground below during the last move.
  bool isGrounded() const { return grounded_; }
  // Actual displacement of the last move per second, vertical part included.
  Vector3 velocity() const { return velocity_; }
  CollisionFlags collisionFlags() const { return flags_; }

  ColliderGeometry Geometry() override;
  ColliderGeometry Fields() const override;
  void OnEnable() override;

 private:
  bool grounded_ = false;
  float fallSpeed_ = 0.0f;
  Vector3 velocity_;
  CollisionFlags flags_ = kCollidedNone;
};

}  // namespace platform
