#pragma once
// The four quality levels 0..3 of the settings screens, as the renderer reads them.
namespace platform::window {

enum class FogQuality { PerVertex, PerPixel };

struct QualityPreset {
  float resolutionScale;  // of the window size, for the 3D picture; the interface is always sharp
  int lightCount;         // lamps lit at once, besides the flashlight
  FogQuality fog;
  bool specular;
};

// Levels outside 0..3 are clamped.
const QualityPreset& QualityFor(int level);
// Longest light list any preset uses (the shader's array size).
constexpr int kMaxLights = 9;

}  // namespace platform::window
