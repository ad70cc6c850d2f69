#include "platform/window/QualityPreset.h"

#include <algorithm>

namespace platform::window {

const QualityPreset& QualityFor(int level) {
  static const QualityPreset presets[4] = {
      {0.5f, 0, 2, FogQuality::PerVertex, false, false, false, 0, false, false},
      {1.0f, 0, 4, FogQuality::PerVertex, false, false, false, 512, false, false},
      {1.0f, 2, 4, FogQuality::PerPixel, true, true, true, 512, true, true},
      {1.0f, 4, 4, FogQuality::PerPixel, true, true, true, 1024, true, true},
  };
  return presets[std::clamp(level, 0, 3)];
}

}  // namespace platform::window
