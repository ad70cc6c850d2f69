#pragma once
// A light switch. While the current task forbids light, a switch-on shows the lights for a
// second and goes dark again; the third refusal lifts the ban. Every successful switch-on
// reports the lights task.
#include "platform/core/GameObject.h"

namespace game {

class LightConfig : public platform::Component {
 public:
  int32_t on = 0;  // 0 = off
  platform::Ref<platform::GameObject> lights;

  void OnOff();

 private:
  platform::Routine LightForcedOn();
  int32_t rounds = 0;  // refused switch-ons so far; kept for later tasks on this switch
};

}  // namespace game
