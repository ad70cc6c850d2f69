#pragma once
// Per-scene look: the ambient light and the fog that hides the far end of a corridor. A scene
// builder sets them with RenderSettings::Of(scene); the defaults are the night house.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace platform {

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

class RenderSettings : public SceneExtension {
 public:
  explicit RenderSettings(Scene&) {}
  static RenderSettings& Of(Scene& scene) { return scene.Extension<RenderSettings>(); }

  Color ambientLight{0.055f, 0.065f, 0.09f, 1.0f};  // deep blue-grey
  FogMode fogMode = FogMode::Exponential;
  Color fogColor{0.018f, 0.022f, 0.034f, 1.0f};
  float fogDensity = 0.11f;                   // exponential modes, per metre
  float fogStartDistance = 3.0f;              // linear mode
  float fogEndDistance = 22.0f;

  // How much of the scene's colour is left at a distance (1 = no fog).
  float FogVisibility(float distance) const;
};

}  // namespace platform
