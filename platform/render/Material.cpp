/*
 * Builds materials by changing a few values on top of Material's defaults, and computes the
 * brightness of a breathing glow.
 */
#include "platform/render/Material.h"

#include <cmath>

namespace platform {

Material Material::Solid(Color color, float specular) {
  Material m;
  m.color = color;
  m.specular = specular;
  return m;
}

Material Material::Textured(Surface pattern) const {
  Material m = *this;
  m.surface = pattern;
  return m;
}

Material Material::Emissive(Color color, Color emission, float strength) {
  Material m;
  m.color = color;
  m.emission = emission;
  m.emissionStrength = strength;
  return m;
}

Material Material::Glow(Color emission, float strength) {
  Material m;
  m.color = {emission.r * 0.5f, emission.g * 0.5f, emission.b * 0.5f, 0.35f};
  m.emission = emission;
  m.emissionStrength = strength;
  m.glow = true;
  m.specular = 0.0f;
  return m;
}

float GlowPulse(double seconds) {
  // A smooth sine breath; never a step, so it cannot read as a flash.
  double phase = std::fmod(seconds, double(kGlowPeriod)) / kGlowPeriod;
  // The sine spans -1 to 1, giving 0.45 to 1. At 0.6 s, a quarter of the 2.4 s period, it peaks at
  // 1.
  return 0.725f + 0.275f * float(std::sin(phase * 2.0 * 3.14159265358979));
}

}  // namespace platform
