/*
 * Answers where a graphic is drawn and whether a point hits it, leaving the geometry to
 * RectTransform.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

const Canvas* Graphic::canvas() const { return RectTransform::PlacementOf(gameObject()).canvas; }

bool Graphic::Hits(Vector2 screenPoint) const {
  // The flags come first, sparing inactive graphics the placement walk.
  return raycastTarget && isActiveAndEnabled() &&
         RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

}  // namespace platform
