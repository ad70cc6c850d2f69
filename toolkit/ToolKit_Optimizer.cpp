/*
 * Keeps the screen awake from creation, then after a delay sets the frame pacing and a quality
 * level chosen from system memory.
 */
#include "toolkit/ToolKit_Optimizer.h"

#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

void ToolKit_Optimizer::Awake() {
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  StartRoutine(Optimize());
}

// The bounds are exclusive: 2501 gives level 2, while exactly 2500 gives 1.
int ToolKit_Optimizer::QualityLevelForMemory(int megabytes) {
  if (megabytes > 3500) return 3;
  if (megabytes > 2500) return 2;
  if (megabytes > 1500) return 1;
  return 0;
}

Routine ToolKit_Optimizer::Optimize() {
  co_await WaitSeconds(waitTime);
  Application::SetTargetFrameRate(60);
  QualitySettings::SetVSyncCount(0);
  int level = QualityLevelForMemory(SystemInfo::systemMemorySize());
  // Replaces any level stored earlier under this key.
  PlayerPrefs::SetInt(keys::kQuality, level);
  QualitySettings::SetQualityLevel(level, true);
}

}  // namespace game
