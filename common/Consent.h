#pragma once
// Whether the player has accepted the privacy policy on the consent screen (kept for later runs).
// The ad services wait for it; the consent screen writes it.
#include "common/PrefKeys.h"
#include "common/SharedPref.h"
#include "platform/core/Prefs.h"

namespace game {

inline bool PrivacyPolicyAccepted() { return platform::PlayerPrefs::GetInt(keys::kPrivacyPolicyAccepted) == 1; }

// What the consent accept stores besides "Privacy Policy Accepted": "PrivacyPolicy" and "concent"
// = 1 and "isGameStart" = "true", so that Splash, Splash_ and LoadingScript pass for a player who
// has consented.
inline void StoreConsent() {
  platform::PlayerPrefs::SetInt(keys::kPrivacyPolicy, 1);
  platform::PlayerPrefs::SetInt(keys::kConcent, 1);
  platform::PlayerPrefs::SetString(SharedPref::isGameStart, "true");
}

}  // namespace game
