/*
 * Builds each icon from a few strokes, discs, boxes and polygons. Icon() creates a painter, Draw()
 * picks the shapes, and IconPen scales their unit coordinates to pixels before handing them on.
 * All shapes of an icon land on the same sprite and a cut erases what is already there, so the
 * order of the calls is part of the drawing.
 */
#include "platform/ui/Icons.h"

#include <cmath>

#include "platform/ui/SpritePainter.h"

namespace platform {

namespace {

// Icons are authored in a unit square (0..1, y down) and scaled to the sprite.
struct IconPen {
  SpritePainter& painter;
  // The sprite's side in pixels. Positions, radii and stroke widths are all multiplied by it,
  // which keeps the proportions at any size: with 64, P(0.5, 0.25) is (32, 16).
  float s;
  Color c;

  Vector2 P(float x, float y) const { return {x * s, y * s}; }
  void Line(float x0, float y0, float x1, float y1, float w) const { painter.Line(P(x0, y0), P(x1, y1), w * s, c); }
  void Circle(float x, float y, float r) const { painter.FillCircle(P(x, y), r * s, c); }
  void Ring(float x, float y, float r, float w) const { painter.StrokeCircle(P(x, y), r * s, w * s, c); }
  // Lengths are scaled but the angles pass through as they are.
  void Arc(float x, float y, float r, float w, float from, float to) const {
    painter.StrokeArc(P(x, y), r * s, w * s, from, to, c);
  }
  void Box(float x, float y, float w, float h, float radius) const {
    painter.FillRoundedRect({x * s, y * s, w * s, h * s}, radius * s, c);
  }
  void Poly(std::initializer_list<Vector2> unitPoints) const {
    std::vector<Vector2> points;
    for (Vector2 p : unitPoints) points.push_back(P(p.x, p.y));
    painter.FillPolygon(points, c);
  }
  // Erases what `draw` paints. The mode belongs to the shared painter, so it has to be set back or
  // the shapes that follow would erase too. It returns to Over, not to the earlier mode, so cuts
  // must not be nested.
  void Cut(auto draw) const {
    painter.mode = SpritePainter::Mode::Erase;
    draw();
    painter.mode = SpritePainter::Mode::Over;
  }
};

void DrawArrow(const IconPen& pen, float angleDegrees) {
  // An arrow pointing right, turned about the centre.
  float a = angleDegrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  auto turn = [&](float x, float y) {
    float dx = x - 0.5f, dy = y - 0.5f;
    // The signs suit a y axis that points down, so positive angles turn counter-clockwise on
    // screen. At 90 degrees the tip (0.8, 0.5) has dx 0.3 and dy 0 and lands on (0.5, 0.2), above
    // the centre.
    return Vector2(0.5f + dx * cs + dy * sn, 0.5f - dx * sn + dy * cs);
  };
  Vector2 tail = turn(0.18f, 0.5f), tip = turn(0.8f, 0.5f), up = turn(0.55f, 0.25f), down = turn(0.55f, 0.75f);
  pen.Line(tail.x, tail.y, tip.x, tip.y, 0.12f);
  pen.Line(up.x, up.y, tip.x, tip.y, 0.12f);
  pen.Line(down.x, down.y, tip.x, tip.y, 0.12f);
}

void DrawStar(const IconPen& pen) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? 0.42f : 0.18f;
    float a = (-90.0f + i * 36.0f) * Mathf::Deg2Rad;
    points.push_back(pen.P(0.5f + r * std::cos(a), 0.53f + r * std::sin(a)));
  }
  // These points are already in pixels; Poly would scale them a second time.
  pen.painter.FillPolygon(points, pen.c);
}

// Eight thick strokes form the teeth. They start at radius 0.2, inside the disc of 0.28, so no gap
// shows between teeth and body, and the hole is cut last so that it goes through everything.
void DrawGear(const IconPen& pen) {
  for (int i = 0; i < 8; ++i) {
    float a = i * 45.0f * Mathf::Deg2Rad;
    pen.Line(0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a), 0.5f + 0.38f * std::cos(a),
             0.5f + 0.38f * std::sin(a), 0.13f);
  }
  pen.Circle(0.5f, 0.5f, 0.28f);
  pen.Cut([&] { pen.Circle(0.5f, 0.5f, 0.12f); });
}

// The cone begins at x 0.24 while the box runs to 0.28, and the overlap hides the seam.
void DrawSpeaker(const IconPen& pen) {
  pen.Box(0.12f, 0.38f, 0.16f, 0.24f, 0.02f);
  pen.Poly({{0.24f, 0.38f}, {0.48f, 0.18f}, {0.48f, 0.82f}, {0.24f, 0.62f}});
}

void DrawHand(const IconPen& pen) {
  pen.Box(0.28f, 0.42f, 0.46f, 0.44f, 0.14f);
  // The comparison counts as 0 or 1, so the two outer fingers stop at 0.22 and the inner ones
  // reach 0.16. All start at 0.5, inside the palm, whose top is at 0.42.
  for (int i = 0; i < 4; ++i) pen.Line(0.33f + i * 0.12f, 0.5f, 0.33f + i * 0.12f, 0.16f + (i == 0 || i == 3) * 0.06f, 0.1f);
  pen.Line(0.3f, 0.7f, 0.16f, 0.5f, 0.1f);
}

void Draw(IconShape shape, const IconPen& pen) {
  switch (shape) {
    case IconShape::Pause:
      pen.Box(0.24f, 0.18f, 0.17f, 0.64f, 0.04f);
      pen.Box(0.59f, 0.18f, 0.17f, 0.64f, 0.04f);
      break;
    case IconShape::Play: pen.Poly({{0.28f, 0.16f}, {0.82f, 0.5f}, {0.28f, 0.84f}}); break;
    case IconShape::Close:
      pen.Line(0.22f, 0.22f, 0.78f, 0.78f, 0.13f);
      pen.Line(0.78f, 0.22f, 0.22f, 0.78f, 0.13f);
      break;
    case IconShape::ArrowRight: DrawArrow(pen, 0.0f); break;
    case IconShape::ArrowUp: DrawArrow(pen, 90.0f); break;
    case IconShape::ArrowLeft: DrawArrow(pen, 180.0f); break;
    case IconShape::ArrowDown: DrawArrow(pen, 270.0f); break;
    case IconShape::Check:
      pen.Line(0.18f, 0.52f, 0.42f, 0.76f, 0.13f);
      pen.Line(0.42f, 0.76f, 0.84f, 0.26f, 0.13f);
      break;
    case IconShape::Hand: DrawHand(pen); break;
    case IconShape::Eye:
      pen.Poly({{0.08f, 0.5f}, {0.3f, 0.28f}, {0.7f, 0.28f}, {0.92f, 0.5f}, {0.7f, 0.72f}, {0.3f, 0.72f}});
      // The cut opens a hole of radius 0.17 and the smaller disc drawn after it fills the middle
      // again, leaving a clear ring between 0.09 and 0.17.
      pen.Cut([&] { pen.Circle(0.5f, 0.5f, 0.17f); });
      pen.Circle(0.5f, 0.5f, 0.09f);
      break;
    case IconShape::Gear: DrawGear(pen); break;
    case IconShape::Speaker:
      DrawSpeaker(pen);
      pen.Arc(0.5f, 0.5f, 0.16f, 0.07f, -45.0f, 45.0f);
      pen.Arc(0.5f, 0.5f, 0.32f, 0.07f, -45.0f, 45.0f);
      break;
    case IconShape::SpeakerMuted:
      DrawSpeaker(pen);
      // The cross takes the place of the sound waves, to the right of the cone's edge at 0.48.
      pen.Line(0.6f, 0.36f, 0.86f, 0.64f, 0.08f);
      pen.Line(0.86f, 0.36f, 0.6f, 0.64f, 0.08f);
      break;
    case IconShape::MusicNote:
      pen.Circle(0.34f, 0.72f, 0.13f);
      // The stem spans x 0.40 to 0.48 and so joins the head, whose right edge is at 0.47.
      pen.Line(0.44f, 0.72f, 0.44f, 0.16f, 0.08f);
      pen.Line(0.44f, 0.18f, 0.74f, 0.3f, 0.1f);
      break;
    case IconShape::Home:
      pen.Poly({{0.5f, 0.14f}, {0.88f, 0.48f}, {0.12f, 0.48f}});
      // The walls start at 0.46, just above the roof's base at 0.48, to close the seam. The door
      // cut below ends at 0.86, the same height as the walls' bottom, so it opens downwards.
      pen.Box(0.22f, 0.46f, 0.56f, 0.4f, 0.02f);
      pen.Cut([&] { pen.Box(0.42f, 0.6f, 0.16f, 0.26f, 0.02f); });
      break;
    case IconShape::Heart:
      pen.Circle(0.34f, 0.38f, 0.18f);
      pen.Circle(0.66f, 0.38f, 0.18f);
      // Fills the space below the two discs, which overlap between x 0.48 and 0.52, and draws them
      // together to the point.
      pen.Poly({{0.17f, 0.43f}, {0.83f, 0.43f}, {0.5f, 0.84f}});
      break;
    case IconShape::Star: DrawStar(pen); break;
    case IconShape::Lock:
      pen.Arc(0.5f, 0.42f, 0.18f, 0.09f, 0.0f, 180.0f);
      // The legs continue from the arc's ends at 0.5 - 0.18 and 0.5 + 0.18, and run to 0.5,
      // slightly into the body that starts at 0.48.
      pen.Line(0.32f, 0.42f, 0.32f, 0.5f, 0.09f);
      pen.Line(0.68f, 0.42f, 0.68f, 0.5f, 0.09f);
      pen.Box(0.2f, 0.48f, 0.6f, 0.4f, 0.06f);
      pen.Cut([&] { pen.Circle(0.5f, 0.64f, 0.06f); });
      break;
  }
}

}  // namespace

namespace Sprites {

SpritePtr Icon(IconShape shape, int size, const Color& color) {
  SpritePainter painter(std::string("icon:") + IconName(shape), size, size);
  // The pen only refers to the painter, so it must not outlive it.
  IconPen pen{painter, float(painter.width()), color};
  Draw(shape, pen);
  return painter.Finish();
}

// The enumerator's value is the index, so this table has to keep the order of IconShape and gain
// an entry with each new shape: ArrowLeft is 3 and finds the fourth name. The index is not
// checked.
const char* IconName(IconShape shape) {
  static const char* const names[] = {"Pause", "Play", "Close", "ArrowLeft", "ArrowRight", "ArrowUp",
                                      "ArrowDown", "Check", "Hand", "Eye", "Gear", "Speaker",
                                      "SpeakerMuted", "MusicNote", "Home", "Heart", "Star", "Lock"};
  return names[int(shape)];
}

}  // namespace Sprites

}  // namespace platform
