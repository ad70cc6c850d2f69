#pragma once
// Start-up optimiser: keeps the screen awake and, after waitTime seconds, picks the quality
// level from the device's memory, stores it under "Quality" and applies it.
#include "toolkit/QualityOptimizer.h"

namespace game {

class ToolKit_Optimizer : public QualityOptimizer {
 public:
  ToolKit_Optimizer() : QualityOptimizer(StoredQuality::Replaced) {}
};

}  // namespace game
