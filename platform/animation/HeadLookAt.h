#pragma once
// Turns a head (whose forward is its +Z) toward a point after the pose is sampled.
#include "platform/core/Math.h"

namespace platform {

class Transform;

struct LookAtWeights {
  float weight = 0.0f;  // overall, multiplies the others
  float body = 0.0f;
  float head = 0.0f;
  float eyes = 0.0f;
  // 0 lets the head turn all the way round; 1 keeps it within 90 degrees of the sampled pose.
  float clamp = 0.5f;
};

// The limit of the turn away from the sampled pose for a clamp weight.
float LookAtMaxAngle(float clamp);
// Turns `head` toward `target` by weight x head weight, within the clamp's limit.
void ApplyHeadLookAt(Transform& head, const Vector3& target, const LookAtWeights& weights);

}  // namespace platform
