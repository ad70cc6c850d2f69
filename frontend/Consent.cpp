/*
 * Writes the consent preferences in one call, with the game-start flag stored as text, not a
 * number.
 */
#include "frontend/Consent.h"

#include "gamecontrol/PrefKeys.h"
#include "gamecontrol/SharedPref.h"
#include "platform/core/Prefs.h"

namespace game {

void StoreConsent() {
  platform::PlayerPrefs::SetInt(keys::kPrivacyPolicy, 1);
  platform::PlayerPrefs::SetInt(keys::kConcent, 1);
  platform::PlayerPrefs::SetString(SharedPref::isGameStart, "true");
}

}  // namespace game
