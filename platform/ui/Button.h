#pragma once
// A button: its onClick calls run when a press is released over it while it is interactable.
#include "platform/core/EventList.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  EventList onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
