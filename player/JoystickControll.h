#pragma once
// An on-screen thumb stick: the border image with the knob as its first child. Dragging publishes
// two virtual axes (walking): full at the border's rim, 0 within a small dead zone round the
// centre; the knob follows the finger up to the rim. Releasing recentres the knob and zeroes them.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class Image;
}

namespace game {

class JoystickControll : public platform::Component,
                         public platform::IPointerDownHandler,
                         public platform::IDragHandler,
                         public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::Image> joystickBorder;  // taken at start
  platform::Ref<platform::Image> joystickCircle;  // the first child's image
  platform::Vector2 inputVector;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;

  void CreateVirtualAxes();
  void UpdateAxis(platform::Vector2 axis);

 private:
  void TakeImages();
  // The registered axes; removed again on disable.
  bool axesRegistered_ = false;
};

}  // namespace game
