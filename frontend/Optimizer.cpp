/*
 * Applies sleep, frame-rate and quality settings once at start, passing the system memory size to
 * the toolkit's ladder to get the level.
 */
#include "frontend/Optimizer.h"

#include "platform/core/Application.h"
#include "toolkit/ToolKit_Optimizer.h"

namespace game {

using namespace platform;

void Optimizer::Start() {
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  Application::SetTargetFrameRate(60);
  QualitySettings::SetQualityLevel(ToolKit_Optimizer::QualityLevelForMemory(SystemInfo::systemMemorySize()), true);
}

}  // namespace game
