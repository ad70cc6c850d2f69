#pragma once
// A screen-space overlay: the root of a tree of rect-transformed interface elements. Its size in
// canvas units follows a 1280 x 720 reference, scaled to the screen with width and height
// weighed equally, so layouts keep their proportions on any window.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas : public Component {
 public:
  // Higher draws later (on top) and is hit first.
  int sortOrder = 0;
  Vector2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;  // 0 = follow width, 1 = follow height

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
  // The canvas size in canvas units.
  Vector2 size() const;
  // A root canvas has no canvas above it; a nested one is part of its root's tree.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

// The screen size in pixels (the window host keeps it current).
Vector2 ScreenSize();

}  // namespace platform
