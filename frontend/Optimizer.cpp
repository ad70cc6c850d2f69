/*
 * Keeps the screen awake, then applies the start-up quality without regard to a stored one.
 */
#include "frontend/Optimizer.h"

#include "platform/core/Application.h"
#include "toolkit/QualityOptimizer.h"

namespace game {

void Optimizer::Start() {
  platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
  ApplyStartupQuality(StoredQuality::Ignored);
}

}  // namespace game
