/*
 * Finds where an interface element lies on screen by climbing to the root canvas, or to the
 * topmost object, and applying anchors, pivot and scale level by level on the way back. A
 * placement holds the pivot's screen position, the pixels per local unit and the rectangle in
 * local units around that pivot. Nothing is cached, so every query repeats the climb and sees the
 * present layout. A transform's rotation is not taken into account.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// The whole screen, with its pivot in the middle. A 2560 x 1440 screen at scale 2 has its origin
// at (1280, 720) and a local rectangle of 1280 x 720 that starts at (-640, -360).
RectPlacement ScreenPlacement(const Canvas* canvas, float scale) {
  Vector2 screen = ScreenSize();
  Vector2 units = screen / scale;
  return {screen * 0.5f, {scale, scale}, {-units.x * 0.5f, -units.y * 0.5f, units.x, units.y}, canvas};
}

RectPlacement Inside(const RectPlacement& parent, const RectTransform& rt) {
  const Rect& p = parent.local;
  Vector2 parentMin{p.x, p.y}, parentSize{p.width, p.height};
  Vector2 anchorLo = parentMin + parentSize * rt.anchorMin;
  Vector2 anchorHi = parentMin + parentSize * rt.anchorMax;
  // With equal anchors the first part is zero and sizeDelta is the size itself; with anchors apart
  // it is what the element adds to the span between them.
  Vector2 size = anchorHi - anchorLo + rt.sizeDelta;
  // In that 1280 x 720 parent, anchors and pivot at (1, 1) with an anchoredPosition of (-20, -10)
  // put the pivot at (620, 350), which is (2520, 1420) on screen.
  Vector2 pivotInParent = anchorLo + (anchorHi - anchorLo) * rt.pivot + rt.anchoredPosition;
  Vector3 s = rt.transform().localScale();
  RectPlacement out;
  out.origin = parent.origin + parent.scale * pivotInParent;
  // The element's own scale is applied after its origin is set, so it resizes the element and its
  // children around the pivot without moving the pivot.
  out.scale = parent.scale * Vector2(s.x, s.y);
  out.local = {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
  out.canvas = parent.canvas;
  return out;
}

}  // namespace

// A root canvas ends the climb and fills the screen, whatever its own RectTransform says; a nested
// canvas is laid out like any other object. Objects without a RectTransform hand on their parent's
// placement unchanged. With no root canvas above, the screen at scale 1 is the base and the canvas
// stays null.
RectPlacement RectTransform::PlacementOf(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) return ScreenPlacement(canvas, canvas->scaleFactor());
  Transform* parent = object.transform().parent();
  RectPlacement outer = parent ? PlacementOf(parent->gameObject()) : ScreenPlacement(nullptr, 1.0f);
  const RectTransform* rt = object.GetComponent<RectTransform>();
  return rt ? Inside(outer, *rt) : outer;
}

RectPlacement RectTransform::Placement() const { return PlacementOf(gameObject()); }

Rect RectTransform::rect() const { return Placement().local; }

Rect RectTransform::ScreenRect() const {
  RectPlacement p = Placement();
  Vector2 a = p.origin + p.scale * Vector2(p.local.x, p.local.y);
  Vector2 b = p.origin + p.scale * Vector2(p.local.x + p.local.width, p.local.y + p.local.height);
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

// The margins are equal when the pivot is centred: an inset of 10 in a parent 400 wide gives a
// width of 380, from 10 to 390.
void RectTransform::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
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
  // A scale of zero can't be inverted, so localPoint is left untouched. Otherwise the result is
  // measured from the pivot, not from a corner.
  if (p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
  localPoint = (screenPoint - p.origin) / p.scale;
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  return rect.ScreenRect().Contains(screenPoint);
}

}  // namespace RectTransformUtility

}  // namespace platform
