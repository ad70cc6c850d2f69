#include "platform/render/SurfaceTexture.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int N = kSurfaceTextureSize;
constexpr float kTau = 6.2831853f;

// A lattice value 0..1 that repeats every `period` cells, so the pattern tiles.
float Lattice(int x, int y, int period, uint32_t seed) {
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise at texture coordinates u, v in 0..1 with `period` cells across.
float Noise(float u, float v, int period, uint32_t seed) {
  float x = u * float(period), y = v * float(period);
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
  float c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Two octaves, 0..1.
float Fractal(float u, float v, int period, uint32_t seed) {
  return Noise(u, v, period, seed) * 0.65f + Noise(u, v, period * 2, seed + 1) * 0.35f;
}

// Planks along u, four across v, each its own shade, with grain and dark seams.
float Wood(float u, float v) {
  float plank = std::floor(v * 4);
  float shade = 0.86f + 0.12f * Lattice(int(plank), 0, 4, 7);
  float grain = 0.5f + 0.5f * std::sin((v * 4 - plank) * kTau * 3 + Fractal(u, v, 4, 3) * 6);
  float seam = std::min(std::fabs(v * 4 - plank - 0.5f) * 2, 1.0f) > 0.94f ? 0.55f : 1.0f;
  float endJoint = std::fabs(std::fmod(u + plank * 0.37f, 1.0f) - 0.5f) > 0.495f ? 0.6f : 1.0f;
  return shade * (0.88f + 0.12f * grain) * seam * endJoint;
}

// Broad and thin vertical stripes with a faint print between them.
float Wallpaper(float u, float v) {
  float stripe = std::fmod(u * 4, 1.0f);
  float band = stripe < 0.32f ? 0.9f : (stripe > 0.46f && stripe < 0.5f ? 0.86f : 1.0f);
  float print = 0.96f + 0.04f * Noise(u, v, 16, 11);
  return band * print;
}

float Plaster(float u, float v) { return 0.9f + 0.1f * Fractal(u, v, 16, 5); }

// Four by four tiles with grout between, each tile a touch different.
float Tiles(float u, float v) {
  float x = u * 4, y = v * 4;
  float fx = x - std::floor(x), fy = y - std::floor(y);
  bool grout = fx < 0.04f || fy < 0.04f;
  float tile = 0.93f + 0.07f * Lattice(int(x), int(y), 4, 9);
  return grout ? 0.62f : tile * (0.97f + 0.03f * Noise(u, v, 32, 4));
}

// A fine weave: threads over and under.
float Fabric(float u, float v) {
  float warp = 0.5f + 0.5f * std::sin(u * kTau * 32);
  float weft = 0.5f + 0.5f * std::sin(v * kTau * 32);
  bool over = (int(u * 32) + int(v * 32)) % 2 == 0;
  return 0.84f + 0.12f * (over ? warp : weft) + 0.04f * Noise(u, v, 8, 2);
}

// Knitted rows of little vees.
float Knit(float u, float v) {
  float column = u * 16 - std::floor(u * 16);
  float row = v * 16 + std::fabs(column - 0.5f) * 1.2f;
  return 0.86f + 0.14f * (0.5f + 0.5f * std::sin(row * kTau));
}

float Value(Surface surface, float u, float v) {
  switch (surface) {
    case Surface::Wood: return Wood(u, v);
    case Surface::Wallpaper: return Wallpaper(u, v);
    case Surface::Plaster: return Plaster(u, v);
    case Surface::Tiles: return Tiles(u, v);
    case Surface::Fabric: return Fabric(u, v);
    case Surface::Knit: return Knit(u, v);
    case Surface::Plain: break;
  }
  return 1.0f;
}

}  // namespace

std::vector<uint8_t> SurfacePixels(Surface surface) {
  std::vector<uint8_t> pixels(size_t(N) * N * 4);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      float value = std::clamp(Value(surface, (float(x) + 0.5f) / N, (float(y) + 0.5f) / N), 0.0f, 1.0f);
      uint8_t* p = &pixels[(size_t(y) * N + size_t(x)) * 4];
      p[0] = p[1] = p[2] = uint8_t(std::lround(value * 255));
      p[3] = 255;
    }
  return pixels;
}

float SurfaceRepeat(Surface surface) {
  switch (surface) {
    case Surface::Wood: return 2.0f;       // planks 0.5 m wide
    case Surface::Wallpaper: return 1.6f;  // stripes 0.4 m apart
    case Surface::Plaster: return 2.0f;
    case Surface::Tiles: return 1.2f;      // tiles of 0.3 m
    case Surface::Fabric: return 0.5f;
    case Surface::Knit: return 1.0f;       // per unit of the part's mesh
    case Surface::Plain: break;
  }
  return 1.0f;
}

}  // namespace platform
