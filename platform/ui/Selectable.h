#pragma once
// The shared part of buttons and sliders: whether they can be used, and the state the renderer
// shows by tinting the target graphic.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // Tinted by the state; the graphic on the same object when not set.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  SelectionState state() const;
  Color StateTint() const;
  Graphic* target() const;
  // Usable now: interactable, enabled and shown.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace platform
