#pragma once
// The turn-to guides of one night. The controller's guide slots serve every level, but a guide
// only fits the night it was placed for; this sits in that night's objects and hands its guides
// to the controller when the controller shows them.
#include "platform/core/Component.h"

namespace game {
class GameControll;
}

namespace game {

class NightGuides : public platform::Component {
 public:
  platform::Ref<GameControll> controller;
  platform::Ref<platform::Transform> task1Rot, task2Rot, task3Rot, task4Rot;

  void Awake() override;
};

}  // namespace game
