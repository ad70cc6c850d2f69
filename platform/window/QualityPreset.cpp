#include "platform/window/QualityPreset.h"

#include <algorithm>

namespace platform::window {

const QualityPreset& QualityFor(int level) {
  // Each step adds what a software rasteriser can afford at 1280 x 720 on two cores: level 2 the
  // surface patterns and highlights on level 1's light (a lamp lit per pixel costs about as much
  // as the patterns), level 3 the lamps per pixel, the patterns' mipmaps, the smooth shadow, fog
  // per pixel and the vignette. The patterns' texels are larger than the screen's pixels within
  // the rooms, so without mipmaps the rooms look the same and only far, grazing floors shimmer.
  static const QualityPreset presets[4] = {
      {0.5f, 0, 2, FogQuality::PerVertex, false, false, false, false, 0, false, false},
      {1.0f, 0, 4, FogQuality::PerVertex, false, false, false, false, 512, false, false},
      {1.0f, 0, 4, FogQuality::PerVertex, true, true, true, false, 512, false, false},
      {1.0f, 4, 4, FogQuality::PerPixel, true, true, true, true, 1024, true, true},
  };
  return presets[std::clamp(level, 0, 3)];
}

}  // namespace platform::window
