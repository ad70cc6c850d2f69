#include "platform/ui/VirtualButton.h"

#include "platform/core/Input.h"

namespace platform {

void VirtualButton::OnPointerDown(PointerEventData&) {
  held_ = true;
  Input::State().SetVirtualButton(buttonName, true);
}

void VirtualButton::OnPointerUp(PointerEventData&) {
  held_ = false;
  Input::State().SetVirtualButton(buttonName, false);
}

void VirtualButton::OnDisable() {
  // A button hidden while pressed must not leave its input held.
  if (held_) Input::State().SetVirtualButton(buttonName, false);
  held_ = false;
}

}  // namespace platform
