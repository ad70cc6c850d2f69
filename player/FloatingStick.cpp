/*
 * Moves a joystick under the finger and hands it the pointer events. A press places the stick and
 * sets holding_; drags and the release are passed on only while that is set, so a press refused in
 * fixed mode is ignored to its end. The release puts the stick back where Start found it.
 */
#include "player/FloatingStick.h"

#include <algorithm>

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/JoystickControll.h"

namespace game {

using namespace platform;

bool FloatingStick::Floating() { return PlayerPrefs::GetInt(keys::kControls, kFixed) == kFloating; }

void FloatingStick::Start() {
  if (JoystickControll* s = stick.Get()) home_ = RectTransform::Of(s->gameObject()).anchoredPosition;
}

void FloatingStick::OnPointerDown(PointerEventData& eventData) {
  JoystickControll* s = stick.Get();
  Image* area = GetComponent<Image>();
  const Canvas* canvas = area ? area->canvas() : nullptr;
  if (!s || !canvas || !Floating()) return;
  // Centred under the thumb, but never so near an edge that part of the ring leaves the screen.
  RectTransform& border = RectTransform::Of(s->gameObject());
  const Vector2 half = border.sizeDelta * 0.5f;
  const Vector2 screen = canvas->size();
  // Pixels become canvas units: 60 at a scale factor of 2 is 30. A ring 200 wide then has its
  // centre held at 100.
  const Vector2 at = eventData.position / canvas->scaleFactor();
  border.anchoredPosition = {std::clamp(at.x, half.x, screen.x - half.x), std::clamp(at.y, half.y, screen.y - half.y)};
  holding_ = true;
  s->OnPointerDown(eventData);
}

void FloatingStick::OnDrag(PointerEventData& eventData) {
  if (JoystickControll* s = stick.Get(); s && holding_) s->OnDrag(eventData);
}

void FloatingStick::OnPointerUp(PointerEventData& eventData) {
  JoystickControll* s = stick.Get();
  // Tests holding_ rather than the preference, so a changed setting cannot strand a held stick.
  if (!s || !holding_) return;
  holding_ = false;
  s->OnPointerUp(eventData);
  RectTransform::Of(s->gameObject()).anchoredPosition = home_;
}

}  // namespace game
