/*
 * Turns clamped progress into eased progress by closed formulas, where u, the progress still
 * missing, lets an Out curve be written as its In curve mirrored.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Evaluate(Ease ease, float t) {
  constexpr float kHalfPi = 1.57079632679f;
  t = std::clamp(t, 0.0f, 1.0f);
  float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    // The halves meet at t = 0.5, where u is 0.5 as well and 1 - 2 * 0.25 = 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * 2.0f * kHalfPi);
  }
  return t;
}

}  // namespace platform
