#pragma once
// The touch area of a floating stick: with the Movement choice "Floating" (int preference
// "Controls" = 1) a press anywhere in it brings the stick under the thumb and walks from there;
// letting go sends the stick home. With the fixed stick (0, the default) the area takes nothing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class JoystickControll;

class FloatingStick : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IPointerUpHandler {
 public:
  static constexpr int kFixed = 0, kFloating = 1;
  platform::Ref<JoystickControll> stick;  // its border is anchored at the bottom-left of the screen

  void Start() override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  static bool Floating();

 private:
  platform::Vector2 home_;
  bool holding_ = false;
};

}  // namespace game
