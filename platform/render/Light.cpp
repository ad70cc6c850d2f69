/*
 * Computes a light's brightness at a point as distance falloff times intensity, times a cone
 * factor for spots, and enters the light in the render world while enabled.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

float LightFalloff(float distance, float range) {
  if (range <= 0.0f || distance >= range) return 0.0f;
  float ratio = distance / range;
  float window = std::clamp(1.0f - ratio * ratio * ratio * ratio, 0.0f, 1.0f);
  // At distance 3 with range 6 the window is 0.9375, so the result is 0.879 / 10, about 0.088.
  return window * window / (1.0f + distance * distance);
}

float SpotFactor(float cosAngleToAxis, float spotAngleDegrees) {
  float outer = std::cos(0.5f * spotAngleDegrees * Mathf::Deg2Rad);
  float inner = std::cos(0.35f * spotAngleDegrees * Mathf::Deg2Rad);
  // The lower bound keeps a very narrow cone from dividing by zero.
  float t = std::clamp((cosAngleToAxis - outer) / std::max(inner - outer, 1e-4f), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Light::Attenuation(const Vector3& point) const {
  Vector3 toPoint = point - transform().position();
  float distance = toPoint.magnitude();
  float a = LightFalloff(distance, range) * intensity;
  // At the light's own position there is no direction to measure, so the cone is skipped.
  if (type == LightType::Spot && distance > 1e-5f)
    a *= SpotFactor(Vector3::Dot(toPoint / distance, transform().forward()), spotAngle);
  return a;
}

void Light::OnEnable() { RenderWorld::Of(Engine::Current()).Add(*this); }
void Light::OnDisable() { RenderWorld::Of(Engine::Current()).Remove(*this); }

}  // namespace platform
