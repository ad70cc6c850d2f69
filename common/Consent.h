#pragma once
// Whether the player has accepted the privacy policy on the consent screen (kept for later runs).
// The ad services wait for it; the consent screen writes it.
#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"

namespace game {

inline bool PrivacyPolicyAccepted() { return platform::PlayerPrefs::GetInt(keys::kPrivacyPolicyAccepted) == 1; }

}  // namespace game
