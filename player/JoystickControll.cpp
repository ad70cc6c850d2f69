#include "player/JoystickControll.h"

#include "platform/core/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

namespace {
// Below this share of the radius the stick reads 0, so a resting thumb does not creep.
constexpr float kDeadZone = 0.1f;

// The value for a finger `offset` radii from the centre (at most 1): 0 in the dead zone, rising
// evenly to full speed at the visible rim.
Vector2 StickValue(Vector2 offset) {
  float length = offset.magnitude();
  if (length <= kDeadZone) return Vector2::zero();
  return offset * ((length - kDeadZone) / (1.0f - kDeadZone) / length);
}
}  // namespace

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
  if (!joystickBorder) TakeImages();
  Image* border = joystickBorder.Get();
  if (!border) return;
  RectTransform& borderRect = border->rectTransform();
  Vector2 local;
  if (RectTransformUtility::ScreenPointToLocalPointInRectangle(borderRect, eventData.position, eventData.pressEventCamera,
                                                               local)) {
    // Measured in radii, so the rim the player sees is full speed and a stick near the screen's
    // corner still reaches it.
    Rect size = borderRect.rect();
    Vector2 radius(size.width / 2, size.height / 2);
    Vector2 offset(radius.x > 0 ? local.x / radius.x : 0, radius.y > 0 ? local.y / radius.y : 0);
    if (offset.magnitude() > 1.0f) offset = offset.normalized();
    inputVector = StickValue(offset);
    if (Image* knob = joystickCircle.Get())
      knob->rectTransform().anchoredPosition = Vector2(offset.x * radius.x, offset.y * radius.y);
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
