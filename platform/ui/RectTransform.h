#pragma once
// The rectangle of an interface element inside its parent's rectangle: anchors (fractions of the
// parent), pivot (fraction of itself), size beyond the anchors and the pivot's offset from the
// anchors, all in canvas units. Layout is computed when asked, so fields can be set freely.
// Screen rectangles are in pixels with the origin bottom-left and y up. The object's Transform
// local scale (x, y) scales the rectangle about its pivot, and its rotation about z turns it about
// the pivot (positive: counter-clockwise on screen), children with it.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera;
class Canvas;

// Four screen points, counter-clockwise from the rectangle's own lower-left corner.
using ScreenQuad = std::array<Vector2, 4>;

// Where a rectangle lies on the screen: screen = origin + rotate(rotation, scale * local).
struct RectPlacement {
  Vector2 origin;             // the pivot, in pixels
  Vector2 scale{1.0f, 1.0f};  // pixels per local unit
  float rotation = 0.0f;      // degrees, counter-clockwise on screen
  Rect local;                 // the rectangle relative to its pivot, in local units
  const Canvas* canvas = nullptr;  // the root canvas, null when the element is under none

  Vector2 ToScreen(Vector2 localPoint) const;
  // The inverse; scale must not be zero.
  Vector2 ToLocal(Vector2 screenPoint) const;
  ScreenQuad Corners(const Rect& localRect) const;
};

// The axis-aligned rectangle around a quad.
Rect BoundsOf(const ScreenQuad& quad);

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 anchoredPosition;

  // The rectangle relative to the pivot, in canvas units (x, y = its lower-left corner).
  Rect rect() const;
  // Axis-aligned bounds on screen (the rectangle itself unless it is turned).
  Rect ScreenRect() const;
  ScreenQuad ScreenCorners() const;
  Vector2 ScreenCenter() const { return ScreenRect().center(); }
  RectPlacement Placement() const;

  // Anchors at one point of the parent.
  void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }
  // Fills the parent, inset by `inset` canvas units on every side.
  void Stretch(float inset = 0.0f);

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);
  // Placement of any object: its own rectangle, the screen for a root canvas, its parent's for
  // an object without a RectTransform.
  static RectPlacement PlacementOf(const GameObject& object);
};

namespace RectTransformUtility {
// The screen point relative to the rectangle's pivot, in its local (canvas) units. Overlay
// canvases need no camera; false only when the rectangle is scaled to nothing.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
}  // namespace RectTransformUtility

}  // namespace platform
