#include "platform/window/QualityPreset.h"

#include <algorithm>

namespace platform::window {

const QualityPreset& QualityFor(int level) {
  static const QualityPreset presets[4] = {
      {0.5f, 2, FogQuality::PerVertex, false},
      {0.75f, 4, FogQuality::PerPixel, true},
      {1.0f, 6, FogQuality::PerPixel, true},
      {1.0f, 8, FogQuality::PerPixel, true},
  };
  return presets[std::clamp(level, 0, 3)];
}

}  // namespace platform::window
