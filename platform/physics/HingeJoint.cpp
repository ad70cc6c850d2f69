/*
 * Ties a hinge to its scene's physics world while enabled and reads its angle from the constraint,
 * in degrees, or 0 while there is none.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

HingeJoint::~HingeJoint() {
  if (world_) world_->RemoveJoint(*this);
}

void HingeJoint::OnEnable() {
  if (!world_) gameObject().scene().Extension<PhysicsWorld>().AddJoint(*this);
}

void HingeJoint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

float HingeJoint::angle() const {
  if (!entry_ || !entry_->constraint) return 0.0f;
  return entry_->constraint->getHingeAngle() * Mathf::Rad2Deg;
}

}  // namespace platform
