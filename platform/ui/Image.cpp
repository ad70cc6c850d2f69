/*
 * Works out which part of an image to draw. Rectangle and sprite area are cut by the same
 * fraction, so a partial fill reveals the picture instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  if (sprite) rectTransform().sizeDelta = {float(sprite->width), float(sprite->height)};
}

void Image::FilledArea(const Rect& rect, Rect& shown, Rect& uv) const {
  shown = rect;
  uv = {0.0f, 0.0f, 1.0f, 1.0f};
  if (type != Type::Filled) return;
  bool fromFar = fillOrigin == FillOrigin::RightOrTop;
  if (fillMethod == FillMethod::Horizontal) {
    shown.width = rect.width * fillAmount_;
    uv.width = fillAmount_;
    // Filling from the far side moves the start so that the far edge stays put: at 0.25, a rect
    // with x 10 and width 200 shows 50 units from x 160, with uv.x at 0.75.
    if (fromFar) {
      shown.x = rect.x + rect.width - shown.width;
      uv.x = 1.0f - fillAmount_;
    }
  } else {
    shown.height = rect.height * fillAmount_;
    uv.height = fillAmount_;
    if (fromFar) {
      shown.y = rect.y + rect.height - shown.height;
      uv.y = 1.0f - fillAmount_;
    }
  }
}

}  // namespace platform
