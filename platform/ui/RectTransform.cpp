/*
 * Computes where interface rectangles lie on the screen. PlacementOf climbs the parents to a root
 * canvas or the top of the hierarchy, then builds each child's placement from its parent's on the
 * way back. Nothing is cached, so a result reflects the fields at the time of the call and each
 * query repeats the climb. Corners, bounds and hit tests all derive from that placement through
 * ToScreen and its inverse ToLocal.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// The screen as an outermost rectangle with its pivot at the centre. For 1920 x 1080 pixels at
// scale 1.5 the local rectangle is 1280 x 720 units, starting at (-640, -360). The scale must not
// be zero.
RectPlacement ScreenPlacement(const Canvas* canvas, float scale) {
  Vector2 screen = ScreenSize();
  Vector2 units = screen / scale;
  return {screen * 0.5f, {scale, scale}, 0.0f, {-units.x * 0.5f, -units.y * 0.5f, units.x, units.y}, canvas};
}

Vector2 Rotated(Vector2 v, float degrees) {
  if (degrees == 0.0f) return v;
  float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The turn about z in (-180, 180]; interface elements turn only in the screen's plane.
float TurnOf(const Transform& t) {
  float z = t.localEulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

RectPlacement Inside(const RectPlacement& parent, const RectTransform& rt) {
  const Rect& p = parent.local;
  Vector2 parentMin{p.x, p.y}, parentSize{p.width, p.height};
  Vector2 anchorLo = parentMin + parentSize * rt.anchorMin;
  Vector2 anchorHi = parentMin + parentSize * rt.anchorMax;
  Vector2 size = anchorHi - anchorLo + rt.sizeDelta;
  Vector2 pivotInParent = anchorLo + (anchorHi - anchorLo) * rt.pivot + rt.anchoredPosition;
  Vector3 s = rt.transform().localScale();
  RectPlacement out;
  out.origin = parent.ToScreen(pivotInParent);
  out.scale = parent.scale * Vector2(s.x, s.y);
  out.rotation = parent.rotation + TurnOf(rt.transform());
  out.local = {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
  out.canvas = parent.canvas;
  return out;
}

}  // namespace

Vector2 RectPlacement::ToScreen(Vector2 localPoint) const { return origin + Rotated(scale * localPoint, rotation); }

Vector2 RectPlacement::ToLocal(Vector2 screenPoint) const {
  // Undoes ToScreen in reverse order: shift, turn back, then divide by the scale.
  return Rotated(screenPoint - origin, -rotation) / scale;
}

ScreenQuad RectPlacement::Corners(const Rect& r) const {
  return {ToScreen({r.x, r.y}), ToScreen({r.x + r.width, r.y}), ToScreen({r.x + r.width, r.y + r.height}),
          ToScreen({r.x, r.y + r.height})};
}

Rect BoundsOf(const ScreenQuad& quad) {
  Vector2 lo = quad[0], hi = quad[0];
  for (const Vector2& p : quad) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectPlacement RectTransform::PlacementOf(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  // Ends the climb. A nested canvas does not stop here and is placed like any other element.
  if (canvas && canvas->isRootCanvas()) return ScreenPlacement(canvas, canvas->scaleFactor());
  Transform* parent = object.transform().parent();
  // Under no root canvas the screen is used at scale 1, so local units are pixels and the canvas
  // is null.
  RectPlacement outer = parent ? PlacementOf(parent->gameObject()) : ScreenPlacement(nullptr, 1.0f);
  const RectTransform* rt = object.GetComponent<RectTransform>();
  // Without a RectTransform the parent's placement passes through unchanged, and the object's own
  // scale and turn have no effect on it.
  return rt ? Inside(outer, *rt) : outer;
}

RectPlacement RectTransform::Placement() const { return PlacementOf(gameObject()); }

Rect RectTransform::rect() const { return Placement().local; }

Rect RectTransform::ScreenRect() const { return BoundsOf(ScreenCorners()); }

ScreenQuad RectTransform::ScreenCorners() const {
  RectPlacement p = Placement();
  return p.Corners(p.local);
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  // sizeDelta is added to the full span, so an inset of 20 takes 40 off each dimension; a centred
  // pivot splits that evenly between the sides.
  sizeDelta = {-2.0f * inset, -2.0f * inset};
  anchoredPosition = {0.0f, 0.0f};
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  RectPlacement p = rect.Placement();
  // Must precede ToLocal, which divides by the scale. On false, localPoint is left as it was.
  if (p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
  localPoint = p.ToLocal(screenPoint);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  // In the rectangle's own units, so a turned element is hit where it is drawn.
  RectPlacement p = rect.Placement();
  // A rectangle scaled to nothing contains no point, and testing for it here avoids the division
  // by zero.
  if (p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
  return p.local.Contains(p.ToLocal(screenPoint));
}

}  // namespace RectTransformUtility

}  // namespace platform
