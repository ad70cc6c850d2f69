#pragma once
// The detector: a baby monitor on the interface telling how far away the baby is and which way,
// and the guide arrow (babyNavigation) that points from the player's view at what the current
// task is about.
#include "platform/core/Component.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class Night;

class BabyMonitor : public platform::Component {
 public:
  platform::Ref<platform::GameObject> baby;
  platform::Ref<platform::Transform> view;  // the player's camera
  platform::Ref<platform::Text> readout;

  void Update() override;
};

class PointTowards : public platform::Component {
 public:
  // The current task's highlight is the way; without one, `target`.
  platform::Ref<Night> controller;
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::Transform> view;
  platform::Ref<platform::RectTransform> arrow;

  void LateUpdate() override;
};

}  // namespace game
