/*
 * Reads a menu choice from the preferences and checks its range, so that callers can cast the
 * result to their enum.
 */
#include "gamecontrol/StoredChoice.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace game {

int StoredChoice(const char* key, int count, std::string_view first) {
  int stored = platform::PlayerPrefs::GetInt(key);
  // With count 3, a stored 2 passes and 3 does not.
  if (stored >= 0 && stored < count) return stored;
  platform::Debug::LogWarning(std::string(key) + " " + std::to_string(stored) + " is no choice; taking " +
                              std::string(first));
  return 0;
}

}  // namespace game
