#pragma once
// A screen area where dragging looks around: the drag publishes the "Mouse X" / "Mouse Y"
// virtual axes for the frame in which the finger moved, on the same scale as a locked mouse.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class TouchLookArea : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  static constexpr float kAxisPerPixel = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override {}
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace platform
