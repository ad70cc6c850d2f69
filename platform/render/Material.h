#pragma once
// How a mesh looks: a base colour lit by the scene, plus light of its own.
#include "platform/core/Math.h"

namespace platform {

// The pattern a surface is given (see SurfaceTexture.h); Plain is the colour alone.
enum class Surface { Plain, Wood, Wallpaper, Plaster, Tiles, Fabric, Knit };
constexpr int kSurfaceCount = 7;

struct Material {
  Color color{0.7f, 0.7f, 0.7f, 1.0f};  // alpha below 1 draws blended, after the solid pass
  Color emission = Color::black();       // light of its own, not affected by the scene's lights
  float emissionStrength = 0.0f;
  // Task highlight: the emission breathes slowly (GlowPulse) and a soft halo is drawn around it.
  bool glow = false;
  float specular = 0.15f;  // strength of the highlight from lights, 0..1
  Surface surface = Surface::Plain;

  // This material with a pattern.
  Material Textured(Surface pattern) const;

  static Material Solid(Color color, float specular = 0.15f);
  static Material Emissive(Color color, Color emission, float strength);
  // A warm, breathing highlight for the objects of a task.
  static Material Glow(Color emission, float strength = 1.2f);
};

// Brightness factor of a glow at a time, 0.45..1. One breath takes kGlowPeriod seconds: a calm
// pulse, far below the three flashes a second that must never happen.
constexpr float kGlowPeriod = 2.4f;
float GlowPulse(double seconds);

}  // namespace platform
