#pragma once
// Keeps the screen awake and, after waitTime seconds, applies the stored "Quality", or, when none
// is stored yet, picks one from the device's memory and stores it; 60 frames per second without
// vertical sync.
#include "platform/core/Component.h"

namespace game {

class Duskling_Optimizer : public platform::Component {
 public:
  float waitTime = 0;  // scene value

  void Awake() override;
  // 0..3 for a device with `megabytes` of memory.
  static int QualityFor(int megabytes);

 private:
  platform::Routine Apply();
};

}  // namespace game
