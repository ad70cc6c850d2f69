#pragma once
// Something the interface draws inside its RectTransform. Raycast targets are what pointer
// presses hit; a graphic that is not one lets presses through to what lies below.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Its object's RectTransform, added when missing.
  RectTransform& rectTransform() const;
  // The root canvas it is drawn on, or null.
  const Canvas* canvas() const;
  // Enabled, active in the hierarchy, and hit by `screenPoint`.
  bool Hits(Vector2 screenPoint) const;
};

}  // namespace platform
