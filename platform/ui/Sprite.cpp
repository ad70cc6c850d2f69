/*
 * Stores sprite pixels as bytes and builds the ready-made shapes. Solid writes its pixels straight
 * into the sprite, while the other shapes are drawn in floats by a SpritePainter and converted
 * once by Finish. Sprite and painter may both replace an unusable size, so the shape code reads
 * the size back from them instead of using its arguments.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/SpritePainter.h"

namespace platform {

namespace {
constexpr int kMaxSide = 4096;

// Rounds to the nearest byte, so 0.5 becomes 128 and a colour read by GetPixel writes back the
// same bytes.
uint8_t ToByte(float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

int Sprite::UsableSide(int side, const std::string& name) {
  if (side >= 1 && side <= kMaxSide) return side;
  Debug::LogWarning("sprite '" + name + "' has an unusable size " + std::to_string(side) + "; using 1");
  return 1;
}

// Members are initialised in declaration order, so name is already filled when UsableSide puts it
// in a warning; spriteName has been moved from by then.
Sprite::Sprite(std::string spriteName, int w, int h)
    : name(std::move(spriteName)), width(UsableSide(w, name)), height(UsableSide(h, name)) {
  pixels.assign(size_t(width) * size_t(height) * 4, 0);
}

Color Sprite::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  // Rows follow each other without padding: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3)
  // * 4 = 92.
  const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Sprite::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

namespace Sprites {

SpritePtr Solid(const std::string& name, int width, int height, const Color& color) {
  auto sprite = std::make_shared<Sprite>(name, width, height);
  for (int y = 0; y < sprite->height; ++y)
    for (int x = 0; x < sprite->width; ++x) sprite->SetPixel(x, y, color);
  return sprite;
}

SpritePtr RoundedRect(const std::string& name, int width, int height, float radius, const Color& color,
                      float border) {
  SpritePainter painter(name, width, height);
  float w = float(painter.width()), h = float(painter.height());
  // Half the shorter side is the largest radius whose corners still fit: 100 by 40 with radius 30
  // is drawn with 20, a pill.
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (border > 0.0f)
    painter.StrokeRoundedRect({0, 0, w, h}, radius, border, color);
  else
    painter.FillRoundedRect({0, 0, w, h}, radius, color);
  return painter.Finish();
}

SpritePtr Circle(const std::string& name, int diameter, const Color& color) {
  SpritePainter painter(name, diameter, diameter);
  float r = painter.width() * 0.5f;
  painter.FillCircle({r, r}, r, color);
  return painter.Finish();
}

SpritePtr Ring(const std::string& name, int diameter, float thickness, const Color& color) {
  SpritePainter painter(name, diameter, diameter);
  float r = painter.width() * 0.5f;
  // A stroke is centred on its radius, so this keeps the outer edge on the picture's edge:
  // diameter 64 and thickness 8 give radius 28, covering 24 to 32.
  painter.StrokeCircle({r, r}, r - thickness * 0.5f, thickness, color);
  return painter.Finish();
}

}  // namespace Sprites

}  // namespace platform
