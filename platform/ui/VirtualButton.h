#pragma once
// An on-screen button that holds a named virtual input button while it is pressed, so touch
// controls and the keyboard drive the same "Interact", "Drop", "Crouch"... buttons.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class VirtualButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string buttonName;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  bool held_ = false;
};

}  // namespace platform
