#include "platform/ui/TouchLookArea.h"

#include "platform/core/Input.h"

namespace platform {

void TouchLookArea::OnEnable() {
  Input::State().RegisterVirtualAxis("Mouse X");
  Input::State().RegisterVirtualAxis("Mouse Y");
}

void TouchLookArea::OnDisable() {
  Input::State().UnregisterVirtualAxis("Mouse X");
  Input::State().UnregisterVirtualAxis("Mouse Y");
}

void TouchLookArea::OnDrag(PointerEventData& eventData) {
  Input::State().SetVirtualAxis("Mouse X", eventData.delta.x * kAxisPerPixel);
  Input::State().SetVirtualAxis("Mouse Y", eventData.delta.y * kAxisPerPixel);
}

// The look lasts for the frame of the movement; a finger resting still turns nothing.
void TouchLookArea::LateUpdate() {
  Input::State().SetVirtualAxis("Mouse X", 0);
  Input::State().SetVirtualAxis("Mouse Y", 0);
}

void TouchLookArea::OnPointerUp(PointerEventData&) { LateUpdate(); }

}  // namespace platform
