#pragma once
// Start-up optimiser: keeps the screen awake and, after waitTime seconds, picks the quality
// level from the device's memory, stores it under "Quality" and applies it.
#include "platform/core/Component.h"

namespace game {

class ToolKit_Optimizer : public platform::Component {
 public:
  float waitTime = 0.0f;

  void Awake() override;

  // More memory, higher level: > 3500 MB -> 3, > 2500 -> 2, > 1500 -> 1, otherwise 0.
  static int QualityLevelForMemory(int megabytes);

 private:
  platform::Routine Optimize();
};

}  // namespace game
