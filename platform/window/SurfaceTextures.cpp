#include "platform/window/SurfaceTextures.h"

#include <vector>

#include "platform/render/SurfaceTexture.h"

namespace platform::window {

namespace {
// Each texel also carries its right, lower and lower-right neighbours (wrapping round, as the
// patterns tile), so the shader can filter the full-size level from one nearest read: a software
// rasteriser's own four-texel filter costs more than the arithmetic. Red keeps the texel's own
// value, which the mipmaps and the hardware filter read.
std::vector<uint8_t> WithNeighbours(const std::vector<uint8_t>& pixels) {
  const int n = kSurfaceTextureSize;
  auto value = [&](int x, int y) { return pixels[(size_t(y % n) * n + size_t(x % n)) * 4]; };
  std::vector<uint8_t> out(pixels.size());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      uint8_t* p = &out[(size_t(y) * n + size_t(x)) * 4];
      p[0] = value(x, y);
      p[1] = value(x + 1, y);
      p[2] = value(x, y + 1);
      p[3] = value(x + 1, y + 1);
    }
  return out;
}
}  // namespace

SurfaceTextures::~SurfaceTextures() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void SurfaceTextures::Create() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSurfaceTextureSize, kSurfaceTextureSize, kSurfaceCount, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (int layer = 0; layer < kSurfaceCount; ++layer) {
    std::vector<uint8_t> pixels = WithNeighbours(SurfacePixels(Surface(layer)));
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSurfaceTextureSize, kSurfaceTextureSize, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
  }
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  // The nearest mip level, filtered within it: far cheaper than blending two on a software
  // rasteriser, and the patterns are soft enough not to show the step.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

void SurfaceTextures::Bind(GLenum unit, bool mipmapped) {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  if (mipmapped == mipmapped_) return;
  mipmapped_ = mipmapped;
  // Without them the shader filters the full-size level itself.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, mipmapped ? GL_LINEAR : GL_NEAREST);
}

}  // namespace platform::window
