#include "platform/window/SurfaceTextures.h"

#include <vector>

#include "platform/render/SurfaceTexture.h"

namespace platform::window {

SurfaceTextures::~SurfaceTextures() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void SurfaceTextures::Create() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSurfaceTextureSize, kSurfaceTextureSize, kSurfaceCount, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (int layer = 0; layer < kSurfaceCount; ++layer) {
    std::vector<uint8_t> pixels = SurfacePixels(Surface(layer));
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
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace platform::window
