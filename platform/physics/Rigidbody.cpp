/*
 * Connects a component to the physics world and holds its requests while there is no Bullet body.
 * The body is built by a later Sync, so until then velocity is kept in velocity_. Forces never
 * reach Bullet directly here: they add up in pendingVelocityChange_ as changes of velocity.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using physics_detail::FromBt;
using physics_detail::ToBt;

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  if (!world_) gameObject().scene().Extension<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
  // A body shown again starts at rest.
  velocity_ = Vector3::zero();
  pendingVelocityChange_ = Vector3::zero();
}

Vector3 Rigidbody::velocity() const {
  if (entry_ && entry_->body) return FromBt(entry_->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!entry_ || !entry_->body) {
    velocity_ = velocity;  // taken by the body when it is built
    return;
  }
  // A kinematic body follows its transform, so a velocity given to it is dropped.
  if (entry_->kinematic) return;
  entry_->body->setLinearVelocity(ToBt(velocity));
  entry_->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!world_ || isKinematic) return;
  float step = Time::fixedDeltaTime();
  // Matches the minimum mass of ConfigureBody, which may not have clamped the field yet, and
  // avoids a division by zero.
  float m = mass > 0.0f ? mass : 1e-3f;
  switch (mode) {
    // With a step of 0.02 s, a force of 10 on a mass of 2 adds 0.1.
    case ForceMode::Force: pendingVelocityChange_ = pendingVelocityChange_ + force * (step / m); break;
    case ForceMode::Impulse: pendingVelocityChange_ = pendingVelocityChange_ + force / m; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ = pendingVelocityChange_ + force; break;
    case ForceMode::Acceleration: pendingVelocityChange_ = pendingVelocityChange_ + force * step; break;
  }
}

bool Rigidbody::IsSleeping() const { return entry_ && entry_->body && !entry_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (entry_ && entry_->body && !entry_->kinematic) entry_->body->activate(true);
}

}  // namespace platform
