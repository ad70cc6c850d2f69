/*
 * Works out state and tint on request from interactable and the press flag, so there is no stored
 * look to refresh when either changes.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

SelectionState Selectable::state() const {
  // Disabled wins even while a press is still held.
  if (!interactable) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::StateTint() const {
  switch (state()) {
    case SelectionState::Pressed: return colors.pressedColor;
    case SelectionState::Disabled: return colors.disabledColor;
    case SelectionState::Normal: break;
  }
  return colors.normalColor;
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

// A press that begins while the control is unusable is not remembered if it becomes usable before
// release.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace platform
