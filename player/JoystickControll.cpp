/*
 * Turns drags on the border image into an axis pair no longer than 1 and moves the knob to match.
 * The axes are registered on enable and removed on disable; between pointer events they keep the
 * last value written. A press is handled as a drag, so it counts before the pointer moves.
 */
#include "player/JoystickControll.h"

#include "platform/core/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

void JoystickControll::OnEnable() { CreateVirtualAxes(); }

void JoystickControll::Start() { TakeImages(); }

void JoystickControll::TakeImages() {
  joystickBorder = GetComponent<Image>();
  if (Transform* knob = transform().GetChild(0)) joystickCircle = knob->GetComponent<Image>();
}

void JoystickControll::CreateVirtualAxes() {
  InputState& input = Input::State();
  input.RegisterVirtualAxis(verticalAxisName);
  input.RegisterVirtualAxis(horizontalAxisName);
  axesRegistered_ = true;
}

void JoystickControll::OnDisable() {
  // Skips removal when the axes are not registered, for example on a second disable.
  if (!axesRegistered_) return;
  InputState& input = Input::State();
  input.UnregisterVirtualAxis(verticalAxisName);
  input.UnregisterVirtualAxis(horizontalAxisName);
  axesRegistered_ = false;
}

void JoystickControll::UpdateAxis(Vector2 axis) {
  InputState& input = Input::State();
  input.SetVirtualAxis(horizontalAxisName, axis.x);
  input.SetVirtualAxis(verticalAxisName, axis.y);
}

void JoystickControll::OnPointerDown(PointerEventData& eventData) { OnDrag(eventData); }

void JoystickControll::OnDrag(PointerEventData& eventData) {
  // Covers a pointer event that comes before Start has taken the images.
  if (!joystickBorder) TakeImages();
  Image* border = joystickBorder.Get();
  if (!border) return;
  RectTransform& borderRect = border->rectTransform();
  Vector2 local;
  if (RectTransformUtility::ScreenPointToLocalPointInRectangle(borderRect, eventData.position, eventData.pressEventCamera,
                                                               local)) {
    Rect size = borderRect.rect();
    // In a border 200 wide, a local x of 50 gives 0.25 and puts the knob at 25. A zero size gives
    // 0 instead of a division by zero.
    inputVector = Vector2(size.width > 0 ? local.x / size.width : 0, size.height > 0 ? local.y / size.height : 0);
    // Limits the length but keeps the direction: (1.2, 0.9) has length 1.5 and becomes (0.8, 0.6).
    if (inputVector.magnitude() > 1.0f) inputVector = inputVector.normalized();
    if (Image* knob = joystickCircle.Get())
      knob->rectTransform().anchoredPosition = Vector2(inputVector.x * size.width / 2, inputVector.y * size.height / 2);
  }
  // A failed conversion keeps the previous value.
  UpdateAxis(inputVector);
}

void JoystickControll::OnPointerUp(PointerEventData&) {
  inputVector = Vector2::zero();
  UpdateAxis(inputVector);
  if (Image* knob = joystickCircle.Get()) knob->rectTransform().anchoredPosition = Vector2::zero();
}

}  // namespace game
