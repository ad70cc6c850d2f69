/*
 * Turns a distance into the share of colour that fog leaves, treating negative distances and
 * densities as zero.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace platform {

float RenderSettings::FogVisibility(float distance) const {
  distance = std::max(distance, 0.0f);
  switch (fogMode) {
    case FogMode::Off: return 1.0f;
    case FogMode::Linear: {
      // The floor avoids dividing by zero when start and end coincide. With 3 and 22, distance
      // 12.5 gives 9.5 / 19 = 0.5.
      float span = std::max(fogEndDistance - fogStartDistance, 1e-4f);
      return std::clamp((fogEndDistance - distance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential: return std::exp(-std::max(fogDensity, 0.0f) * distance);
    case FogMode::ExponentialSquared: {
      float d = std::max(fogDensity, 0.0f) * distance;
      return std::exp(-d * d);
    }
  }
  return 1.0f;
}

}  // namespace platform
