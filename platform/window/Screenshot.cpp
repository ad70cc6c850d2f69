/*
 * Reads the bound framebuffer into a tightly packed RGB picture with its top row first, checks
 * such a picture for being one flat colour, and writes it as a PNG. Both consumers rely on there
 * being no padding between rows.
 */
#include "platform/window/Screenshot.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <epoxy/gl.h>

// stb's writer lives here only; static so that no other module's copy can clash with it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace platform::window {

bool Picture::IsSingleColour(int tolerance) const {
  if (rgb.size() < 3) return true;
  // The index i % 3 picks the same channel of the first pixel, so byte 7 is compared with byte 1,
  // both green.
  for (size_t i = 3; i < rgb.size(); ++i)
    if (std::abs(int(rgb[i]) - int(rgb[i % 3])) > tolerance) return false;
  return true;
}

Picture ReadFramebuffer(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 3);
  // With the default alignment of 4, a 5-pixel row of 15 bytes would be padded to 16 and overrun
  // the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  p.rgb.resize(bottomUp.size());
  const size_t row = size_t(width) * 3;
  // GL delivers the bottom row first; at height 3, output row 0 comes from source row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(&p.rgb[size_t(y) * row], &bottomUp[size_t(height - 1 - y) * row], row);
  return p;
}

bool WritePng(const std::string& path, const Picture& picture, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0) {
    error = "there is no picture to write";
    return false;
  }
  // Cleared so that an older failure's code is not reported as the reason.
  errno = 0;
  if (!stbi_write_png(path.c_str(), picture.width, picture.height, 3, picture.rgb.data(), picture.width * 3)) {
    error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

}  // namespace platform::window
