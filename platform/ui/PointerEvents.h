#pragma once
// Pointer events of the interface. A component takes an event by implementing the handler
// interface; the UI system finds the topmost raycast target under the pointer and walks up from
// its object to the first active, enabled component implementing the handler.
#include "platform/core/Math.h"

namespace platform {

class Camera;

struct PointerEventData {
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // movement since the last event of this press
  Vector2 pressPosition;  // where the press began
  const Camera* pressEventCamera = nullptr;  // null: the canvases are screen overlays
  int button = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform
