#pragma once
// Small vector drawing onto a new sprite: shapes are signed distance fields, so every edge is
// antialiased by its pixel coverage. Coordinates are pixels, origin top-left, y down.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace platform {

class SpritePainter {
 public:
  enum class Mode { Over, Erase };  // Erase cuts the shape out of what is drawn already

  SpritePainter(std::string name, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Mode mode = Mode::Over;

  void FillCircle(Vector2 center, float radius, const Color& c);
  void StrokeCircle(Vector2 center, float radius, float thickness, const Color& c);
  // An arc of a circle from `fromDegrees` to `toDegrees`, counter-clockwise on screen, 0 = right.
  void StrokeArc(Vector2 center, float radius, float thickness, float fromDegrees, float toDegrees, const Color& c);
  void FillRoundedRect(const Rect& r, float radius, const Color& c);
  void StrokeRoundedRect(const Rect& r, float radius, float thickness, const Color& c);
  // A thick segment with round ends.
  void Line(Vector2 a, Vector2 b, float thickness, const Color& c);
  // Any simple or self-crossing polygon (even-odd rule).
  void FillPolygon(const std::vector<Vector2>& points, const Color& c);

  SpritePtr Finish() const;

 private:
  template <class Distance>
  void Paint(Rect bounds, const Color& c, Distance distance);
  void Blend(int x, int y, const Color& c, float coverage);

  std::string name_;
  int width_, height_;
  std::vector<float> premultiplied_;  // RGBA per pixel
};

}  // namespace platform
