#pragma once
// A body moved by the physics world. Dynamic bodies fall, collide and write their pose to the
// transform after every fixed step; kinematic ones follow their transform. Setting the transform
// of a dynamic body directly moves (teleports) it. Switching isKinematic keeps the body where its
// transform is. The body's shape is made of the solid colliders attached to it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class PhysicsWorld;
namespace physics_detail {
struct BodyEntry;
}

enum class ForceMode {
  Force,           // spread over the next fixed step: Δv = force · step / mass
  Impulse,         // Δv = force / mass
  VelocityChange,  // Δv = force
  Acceleration,    // Δv = force · step
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool freezeRotation = false;

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Applied at the next fixed step; ignored by kinematic bodies and bodies out of the world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  void WakeUp();
  bool inWorld() const { return world_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyEntry* entry_ = nullptr;
  Vector3 velocity_;  // kept while out of the world
  Vector3 pendingVelocityChange_;
};

}  // namespace platform
