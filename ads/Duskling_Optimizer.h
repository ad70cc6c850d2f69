#pragma once
// Keeps the screen awake and, after waitTime seconds, applies the stored "Quality", or, when none
// is stored yet, picks one from the device's memory and stores it; 60 frames per second without
// vertical sync.
#include "toolkit/QualityOptimizer.h"

namespace game {

class Duskling_Optimizer : public QualityOptimizer {
 public:
  // The memory only suggests a level; a level the player chose in the settings stays.
  Duskling_Optimizer() : QualityOptimizer(StoredQuality::Kept) {}
};

}  // namespace game
