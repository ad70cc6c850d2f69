/*
 * Turns a head toward a point by limiting the turn first and blending from the sampled rotation
 * afterwards.
 */
#include "platform/animation/HeadLookAt.h"

#include "platform/core/Transform.h"

namespace platform {

// Linear: clamp 0 gives 180 degrees, 0.5 gives 135 and 1 gives 90.
float LookAtMaxAngle(float clamp) { return 180.0f - 90.0f * Mathf::Clamp01(clamp); }

void ApplyHeadLookAt(Transform& head, const Vector3& target, const LookAtWeights& weights) {
  float amount = Mathf::Clamp01(weights.weight) * Mathf::Clamp01(weights.head);
  Vector3 toTarget = target - head.position();
  // A target almost at the head's own position gives no usable direction.
  if (amount <= 0.0f || toTarget.sqrMagnitude() < 1e-8f) return;
  Quaternion sampled = head.rotation();
  Quaternion facing = Quaternion::LookRotation(toTarget, Vector3::up());
  Quaternion limited = Quaternion::RotateTowards(sampled, facing, LookAtMaxAngle(weights.clamp));
  head.SetRotation(Quaternion::Slerp(sampled, limited, amount));
}

}  // namespace platform
