#pragma once
// PNG pictures of the window.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::window {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel
  // True when every pixel has the same colour (within `tolerance` per channel).
  bool IsSingleColour(int tolerance = 2) const;
};

// Reads the bound framebuffer.
Picture ReadFramebuffer(int width, int height);
// False with `error` set when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture, std::string& error);

}  // namespace platform::window
