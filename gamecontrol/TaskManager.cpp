/*
 * Reads the selected level from the preferences on each call and keeps nothing from it.
 */
#include "gamecontrol/TaskManager.h"

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"

namespace game {

void TaskManager::BabyVanish() {
  bool thisLevel = platform::PlayerPrefs::GetInt(keys::kSelectedLevel) == levelNumber;
  (void)thisLevel;
}

}  // namespace game
