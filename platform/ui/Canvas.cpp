/*
 * Derives a canvas's scale and size from the current screen and keeps the canvas registered with
 * the UI system while it is enabled. Nothing is cached, so a resized window shows in the next
 * query.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UISystem.h"

namespace platform {

// Never below 1 x 1, so the ratios taken from it stay above zero.
Vector2 ScreenSize() { return {float(std::max(1, Screen::width())), float(std::max(1, Screen::height()))}; }

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // Blending in log space treats doubling and halving alike.
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // A 2560 x 720 screen on a 1280 x 720 reference gives logs 1 and 0; a match of 0.5 yields 2 to
  // the power 0.5, about 1.41.
  return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

float Canvas::scaleFactor() const { return ScaleFactorFor(ScreenSize(), referenceResolution, matchWidthOrHeight); }

Vector2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { Engine::Current().System<UISystem>().AddCanvas(*this); }

void Canvas::OnDisable() {
  // Looked up without creating it, since there is nothing to remove from a system that doesn't
  // exist.
  if (auto* ui = Engine::Current().FindSystem<UISystem>()) ui->RemoveCanvas(*this);
}

}  // namespace platform
