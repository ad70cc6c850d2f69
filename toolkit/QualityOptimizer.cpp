/*
 * Applies the start-up frame rate and quality level, either directly through ApplyStartupQuality
 * or from a component that calls it after a delay.
 */
#include "toolkit/QualityOptimizer.h"

#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

void ApplyStartupQuality(StoredQuality stored) {
  Application::SetTargetFrameRate(60);
  // Under Kept, a stored 2 is applied and nothing is written. With no stored value the memory's
  // level is applied and written, so the next start finds it and keeps it.
  const bool keep = stored == StoredQuality::Kept && PlayerPrefs::HasKey(keys::kQuality);
  const int level = keep ? PlayerPrefs::GetInt(keys::kQuality) : QualitySettings::LevelForMemory(SystemInfo::systemMemorySize());
  if (stored != StoredQuality::Ignored && !keep) PlayerPrefs::SetInt(keys::kQuality, level);
  QualitySettings::SetQualityLevel(level, true);
}

void QualityOptimizer::Awake() {
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  StartRoutine(ApplyAfterWait());
}

Routine QualityOptimizer::ApplyAfterWait() {
  co_await WaitSeconds(waitTime);
  QualitySettings::SetVSyncCount(0);
  ApplyStartupQuality(stored_);
}

}  // namespace game
