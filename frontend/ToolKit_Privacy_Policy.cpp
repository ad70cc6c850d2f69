/*
 * Shows or hides its own object according to the stored consent; one button stores consent and the
 * other quits.
 */
#include "frontend/ToolKit_Privacy_Policy.h"

#include "common/Consent.h"
#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

// Delegates, so the panel and other callers of PrivacyPolicyAccepted share one test.
bool ToolKit_Privacy_Policy::Accepted() { return PrivacyPolicyAccepted(); }

void ToolKit_Privacy_Policy::Start() { gameObject().SetActive(!Accepted()); }

void ToolKit_Privacy_Policy::ToolKit_Splash_Privay_Policy_Accept_Btn() {
  PlayerPrefs::SetInt(keys::kPrivacyPolicyAccepted, 1);
  gameObject().SetActive(false);
}

void ToolKit_Privacy_Policy::ToolKit_Splash_Privay_Policy_Decline_Btn() { Application::Quit(); }

}  // namespace game
