#pragma once
// A point or spot light. It lights the scene while the component is enabled and its object is
// active in the hierarchy, so hiding the object that holds a room's lights (a light switch)
// turns them off. A spot light shines along its object's forward (+Z); a spot light on the main
// camera (or a child of it) is the player's flashlight and is always drawn.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class LightType { Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color{1.0f, 0.72f, 0.42f, 1.0f};  // warm amber lamp light
  float intensity = 1.0f;
  float range = 6.0f;       // metres; no light beyond
  float spotAngle = 50.0f;  // full cone angle in degrees (spot lights)

  // Brightness of this light at a point, 0 beyond its range or outside its cone; the renderer's
  // shader uses the same falloff.
  float Attenuation(const Vector3& point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  size_t slot_ = size_t(-1);
};

// The falloff shared by the renderer and Light::Attenuation: smooth to zero at `range`.
float LightFalloff(float distance, float range);
// Cone factor: 1 inside the inner 70 % of the cone, easing to 0 at its edge.
float SpotFactor(float cosAngleToAxis, float spotAngleDegrees);

}  // namespace platform
