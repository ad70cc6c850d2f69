/*
 * Sets the sleep behaviour at once on waking and leaves frame rate, vertical sync and quality
 * level to a routine that waits first.
 */
#include "ads/Duskling_Optimizer.h"

#include "common/PrefKeys.h"

#include "platform/core/Application.h"
#include "platform/core/Prefs.h"

namespace game {

void Duskling_Optimizer::Awake() {
  platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
  StartRoutine(Apply());
}

// The limits are exclusive: 3501 gives 3, 3500 gives 2, and 1500 or less gives 0.
int Duskling_Optimizer::QualityFor(int megabytes) {
  if (megabytes > 3500) return 3;
  if (megabytes > 2500) return 2;
  if (megabytes > 1500) return 1;
  return 0;
}

platform::Routine Duskling_Optimizer::Apply() {
  co_await platform::WaitSeconds(waitTime);
  platform::Application::SetTargetFrameRate(60);
  platform::QualitySettings::SetVSyncCount(0);
  // The memory only suggests a level; a level the player chose in the settings stays.
  int level = 0;
  if (platform::PlayerPrefs::HasKey(keys::kQuality)) {
    level = platform::PlayerPrefs::GetInt(keys::kQuality);
  } else {
    level = QualityFor(platform::SystemInfo::systemMemorySize());
    // Once stored, the level takes the branch above on later runs, so memory is consulted only
    // while the key is absent.
    platform::PlayerPrefs::SetInt(keys::kQuality, level);
  }
  platform::QualitySettings::SetQualityLevel(level, true);
}

}  // namespace game
