#include "app/AppIcon.h"

#include <vector>

#include "platform/ui/SpritePainter.h"

namespace app {

namespace {
using platform::Color;
using platform::Vector2;

// Authored on a 256-pixel square, y down.
constexpr float kArt = 256.0f;
const Color kNight{0.086f, 0.106f, 0.149f, 1.0f};
const Color kLamp{0.95f, 0.72f, 0.35f, 1.0f};
const Color kLampCore{1.0f, 0.83f, 0.52f, 1.0f};
const Color kGlow{0.95f, 0.72f, 0.35f, 0.018f};
const Color kSill{0.95f, 0.72f, 0.35f, 0.35f};
const Color kShadow{0.027f, 0.035f, 0.051f, 1.0f};
const Color kEyes{0.49f, 1.0f, 0.54f, 1.0f};
}  // namespace

platform::SpritePtr PaintAppIcon(int size) {
  platform::SpritePainter painter("app icon", size, size);
  const float s = float(size) / kArt;
  auto at = [s](float x, float y) { return Vector2{x * s, y * s}; };
  auto box = [&](float x, float y, float w, float h, float r, const Color& c) {
    painter.FillRoundedRect({x * s, y * s, w * s, h * s}, r * s, c);
  };

  box(8, 8, 240, 240, 48, kNight);
  // A soft falloff of lamp light around the window, many faint layers so no ring shows.
  for (int i = 0; i < 16; ++i) painter.FillCircle(at(128, 112), (124 - i * 4.0f) * s, kGlow);
  // The window, brighter towards its middle, and its cross bars.
  box(70, 36, 116, 152, 14, kLamp);
  box(84, 50, 88, 124, 10, kLampCore);
  painter.Line(at(128, 36), at(128, 188), 6 * s, kNight);
  painter.Line(at(70, 100), at(186, 100), 6 * s, kNight);
  box(58, 196, 140, 5, 2.5f, kSill);
  // The figure: a small head, sloping shoulders, arms too long, legs into the dark below.
  painter.FillCircle(at(128, 82), 13 * s, kShadow);
  painter.FillPolygon({at(123, 92), at(133, 92), at(134, 102), at(122, 102)}, kShadow);
  painter.FillPolygon({at(116, 100), at(140, 100), at(151, 110), at(145, 172), at(111, 172), at(105, 110)}, kShadow);
  painter.Line(at(108, 108), at(95, 212), 6 * s, kShadow);
  painter.Line(at(148, 108), at(161, 212), 6 * s, kShadow);
  painter.FillPolygon({at(113, 170), at(126, 170), at(123, 236), at(116, 236)}, kShadow);
  painter.FillPolygon({at(130, 170), at(143, 170), at(140, 236), at(133, 236)}, kShadow);
  painter.FillCircle(at(122.5f, 81), 2.6f * s, kEyes);
  painter.FillCircle(at(133.5f, 81), 2.6f * s, kEyes);
  return painter.Finish();
}

}  // namespace app
