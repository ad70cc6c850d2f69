/*
 * Draws antialiased shapes into a float buffer of premultiplied colour and converts it to a byte
 * sprite at the end. Each shape hands Paint a bounding box and a function for the signed distance
 * to its edge, negative inside; Paint turns that distance into coverage and Blend mixes the pixel
 * in. Shapes stack in call order, and mode is read at each blend, so set it before the shape it
 * should affect. Finish does not alter the buffer, so drawing can continue after it.
 */
#include "platform/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Projects p onto the line through a and b and holds the fraction t within 0..1, so past an end
// the distance is to that end. This is what rounds the ends of Line.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // A segment of zero length would divide by zero; t = 0 treats it as the point a.
  float t = len2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(ap - ab * t);
}

// Symmetry folds p into one quadrant, where q is its offset from the corner circle's centre. For a
// 20 by 10 rectangle with radius 2, the middle gives q = (-8, -3) and a distance of -3 - 2 = -5,
// half the height.
float RoundedRectDistance(Vector2 p, const Rect& r, float radius) {
  Vector2 half{r.width * 0.5f, r.height * 0.5f};
  Vector2 q = p - r.center();
  q = {std::abs(q.x) - half.x + radius, std::abs(q.y) - half.y + radius};
  Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Rect AroundCircle(Vector2 c, float radius) { return {c.x - radius, c.y - radius, 2 * radius, 2 * radius}; }

}  // namespace

SpritePainter::SpritePainter(std::string name, int width, int height)
    : name_(std::move(name)), width_(Sprite::UsableSide(width, name_)), height_(Sprite::UsableSide(height, name_)) {
  premultiplied_.assign(size_t(width_) * size_t(height_) * 4, 0.0f);
}

// The position is not checked here: Paint has already clipped it to the buffer.
void SpritePainter::Blend(int x, int y, const Color& c, float coverage) {
  float* p = &premultiplied_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
  if (mode == Mode::Erase) {
    // Scaling all four channels alike keeps the remaining colour's hue, because the buffer is
    // premultiplied. Only the alpha of the given colour matters when erasing.
    for (int i = 0; i < 4; ++i) p[i] *= 1.0f - a;
    return;
  }
  p[0] = c.r * a + p[0] * (1.0f - a);
  p[1] = c.g * a + p[1] * (1.0f - a);
  p[2] = c.b * a + p[2] * (1.0f - a);
  p[3] = a + p[3] * (1.0f - a);
}

template <class Distance>
void SpritePainter::Paint(Rect bounds, const Color& c, Distance distance) {
  // Coverage reaches zero half a pixel outside the edge, so a tight box could cut off the soft
  // rim.
  bounds = Grow(bounds, 1.0f);
  int x0 = std::max(0, int(std::floor(bounds.x))), y0 = std::max(0, int(std::floor(bounds.y)));
  int x1 = std::min(width_, int(std::ceil(bounds.x + bounds.width)));
  int y1 = std::min(height_, int(std::ceil(bounds.y + bounds.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Sampled at the pixel's centre: a distance of 0 covers half the pixel, -0.5 or less all of
      // it, 0.5 or more none.
      float coverage = std::clamp(0.5f - distance(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage > 0.0f) Blend(x, y, c, coverage);
    }
}

void SpritePainter::FillCircle(Vector2 center, float radius, const Color& c) {
  Paint(AroundCircle(center, radius), c, [&](Vector2 p) { return Length(p - center) - radius; });
}

void SpritePainter::StrokeCircle(Vector2 center, float radius, float thickness, const Color& c) {
  float half = thickness * 0.5f;
  Paint(AroundCircle(center, radius + half), c,
        [&](Vector2 p) { return std::abs(Length(p - center) - radius) - half; });
}

void SpritePainter::StrokeArc(Vector2 center, float radius, float thickness, float fromDegrees, float toDegrees,
                              const Color& c) {
  float half = thickness * 0.5f;
  // Wrapping lets an arc cross the zero direction: from 350 to 10 spans 20 degrees.
  float span = Mathf::Repeat360(toDegrees - fromDegrees);
  auto pointAt = [&](float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    return center + Vector2(std::cos(a), -std::sin(a)) * radius;  // y down: counter-clockwise on screen
  };
  Vector2 start = pointAt(fromDegrees), end = pointAt(fromDegrees + span);
  Paint(AroundCircle(center, radius + half), c, [&](Vector2 p) {
    Vector2 d = p - center;
    // Measured from the start of the arc, so one comparison with span tells whether p lies within
    // its sweep. The y is negated as in pointAt.
    float angle = Mathf::Repeat360(std::atan2(-d.y, d.x) * Mathf::Rad2Deg - fromDegrees);
    if (angle <= span) return std::abs(Length(d) - radius) - half;
    // Beyond the sweep the nearer end point counts, which gives the arc round caps.
    return std::min(Length(p - start), Length(p - end)) - half;
  });
}

void SpritePainter::FillRoundedRect(const Rect& r, float radius, const Color& c) {
  Paint(r, c, [&](Vector2 p) { return RoundedRectDistance(p, r, radius); });
}

void SpritePainter::StrokeRoundedRect(const Rect& r, float radius, float thickness, const Color& c) {
  // The stroke lies inside the rectangle, so a full-size outline is not cut off at the edges.
  float half = thickness * 0.5f;
  Rect mid = Grow(r, -half);
  // Shrinking the radius with the rectangle keeps the corners concentric: radius 16 with thickness
  // 4 has its middle line at 14.
  float midRadius = std::max(0.0f, radius - half);
  Paint(r, c, [&](Vector2 p) { return std::abs(RoundedRectDistance(p, mid, midRadius)) - half; });
}

void SpritePainter::Line(Vector2 a, Vector2 b, float thickness, const Color& c) {
  float half = thickness * 0.5f;
  Rect bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  Paint(Grow(bounds, half), c, [&](Vector2 p) { return SegmentDistance(p, a, b) - half; });
}

void SpritePainter::FillPolygon(const std::vector<Vector2>& points, const Color& c) {
  if (points.size() < 3) return;
  Vector2 lo = points[0], hi = points[0];
  for (const Vector2& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Paint({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, c, [&](Vector2 p) {
    float nearest = 1e30f;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 &a = points[i], &b = points[j];
      nearest = std::min(nearest, SegmentDistance(p, a, b));
      // An edge counts when its ends lie on different sides of p's row and it crosses to the right
      // of p; each crossing flips inside. The first test also rules out horizontal edges, which
      // would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

SpritePtr SpritePainter::Finish() const {
  auto sprite = std::make_shared<Sprite>(name_, width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float* p = &premultiplied_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
      float a = p[3];
      // Sprites hold straight colour, so alpha is divided out: red 0.25 at alpha 0.5 becomes 0.5.
      // At alpha 0 there is no colour to recover.
      Color straight = a > 0.0f ? Color{p[0] / a, p[1] / a, p[2] / a, a} : Color::clear();
      sprite->SetPixel(x, y, straight);
    }
  return sprite;
}

}  // namespace platform
