#pragma once
// The four quality levels 0..3 of the settings screens, as the renderer reads them.
namespace platform::window {

enum class FogQuality { PerVertex, PerPixel };

struct QualityPreset {
  float resolutionScale;  // of the window size, for the 3D picture; the interface is always sharp
  // Lamps lit at once besides the flashlight (which is always lit per pixel): the nearest
  // `pixelLamps` per pixel, the next `vertexLamps` (farther off, seen through doorways) per vertex.
  int pixelLamps;
  int vertexLamps;
  FogQuality fog;
  bool specular;     // the flashlight's highlight on glossy things
  bool pixelDetail;  // a soft shoulder for bright light, and renormalised normals where lamps are lit per pixel
  bool surfaces;     // the patterns of wood, wallpaper, tiles and cloth
  bool mipmaps;      // the patterns' smaller levels, for far and grazing surfaces (else the full-size one)
  int shadowSize;    // texels a side of the flashlight's shadow map; 0: no shadow
  bool smoothShadow; // four filtered taps of the map instead of the nearest one
  bool vignette;     // the picture's edges darkened: a pass over most of the screen
  int lampCount() const { return pixelLamps + vertexLamps; }
};

// Levels outside 0..3 are clamped.
const QualityPreset& QualityFor(int level);
// Most lamps any preset lights (the shader's array size).
constexpr int kMaxLamps = 8;

}  // namespace platform::window
