#pragma once
// The detector: a baby monitor on the interface telling how far away the baby is and which way,
// and the guide arrow (babyNavigation) that points at the baby from the player's view.
#include "platform/core/Component.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace scenes {

class BabyMonitor : public platform::Component {
 public:
  platform::Ref<platform::GameObject> baby;
  platform::Ref<platform::Transform> view;  // the player's camera
  platform::Ref<platform::Text> readout;

  void Update() override;
};

class PointTowards : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::Transform> view;
  platform::Ref<platform::RectTransform> arrow;

  void LateUpdate() override;
};

}  // namespace scenes
