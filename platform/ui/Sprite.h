#pragma once
// A named RGBA8 picture for the interface. Pictures are made by code (no image files): the window
// host uploads each one as a texture the first time it draws it, keyed by the shared pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  // Straight (not premultiplied) RGBA, 4 bytes a pixel, row 0 is the top row.
  std::vector<uint8_t> pixels;

  // Sides outside 1..4096 are logged and replaced by 1.
  Sprite(std::string spriteName, int w, int h);
  static int UsableSide(int side, const std::string& name);
  // Colour of one pixel (x from the left, y from the top); clear outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
};

using SpritePtr = std::shared_ptr<Sprite>;

// Ready-made shapes, antialiased, for buttons, panels, joystick parts and markers.
namespace Sprites {
SpritePtr Solid(const std::string& name, int width, int height, const Color& color);
// `border` > 0 draws only an outline of that thickness.
SpritePtr RoundedRect(const std::string& name, int width, int height, float radius, const Color& color,
                      float border = 0.0f);
SpritePtr Circle(const std::string& name, int diameter, const Color& color);
SpritePtr Ring(const std::string& name, int diameter, float thickness, const Color& color);
}  // namespace Sprites

}  // namespace platform
