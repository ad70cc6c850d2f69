/*
 * Links the menu's consent panel to the ad layer. The Applovin_ methods mostly forward to the
 * guarded namespace, while the interstitial and the delayed app-open ad run as routines on this
 * component. Start goes through PrivacyCheck, which uses MainMenu::instance, so that reference
 * must be set by then.
 */
#include "frontend/MainMenu_Ads.h"

#include "common/PrefKeys.h"

#include "ads/Duskling_AdManager.h"
#include "ads/GuardedAdCalls.h"
#include "frontend/MainMenu.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"

namespace game {

platform::Ref<MainMenu_Ads> MainMenu_Ads::instance;

void MainMenu_Ads::Awake() { instance = this; }
void MainMenu_Ads::Start() { PrivacyCheck(); }

void MainMenu_Ads::Applovin_Show_MainMenu_Banner_Ad() { guarded::Applovin_Show_MainMenu_Banner_Ad(); }
void MainMenu_Ads::Applovin_Hide_MainMenu_Banner_Ad() { guarded::Applovin_Hide_MainMenu_Banner_Ad(); }
void MainMenu_Ads::Applovin_Show_GamePlay_Banner_Ad() { guarded::Applovin_Show_GamePlay_Banner_Ad(); }
void MainMenu_Ads::Applovin_Hide_GamePlay_Banner_Ad() { guarded::Applovin_Hide_GamePlay_Banner_Ad(); }
void MainMenu_Ads::Applovin_Show_MREC_Ad() { guarded::Applovin_Show_MREC_Ad(); }
void MainMenu_Ads::Applovin_Hide_MREC_Ad() { guarded::Applovin_Hide_MREC_Ad(); }
void MainMenu_Ads::Applovin_Show_AppOpen_Ad() { guarded::Applovin_Show_AppOpen_Ad(); }
void MainMenu_Ads::Applovin_Show_Rewarded_Ad(std::function<void()> callback) {
  // Taken by value and moved on, so the callback's captures are not copied again here.
  guarded::Applovin_Show_Rewarded_Ad(std::move(callback));
}

void MainMenu_Ads::Applovin_Show_Intertial_Ad() { StartRoutine(Applovin_Show_Intertial_Wait()); }

platform::Routine MainMenu_Ads::Applovin_Show_Intertial_Wait() {
  // The callback runs later from the routine, so it holds a Ref to this component instead of a raw
  // pointer.
  platform::Ref<MainMenu_Ads> self(this);
  return guarded::MenuInterstitialWait(AdWAitPanel, [self] {
    self->Applovin_Show_MainMenu_Banner_Ad();
    Duskling_AdManager::Instance->Applovin_Show_Intertial_Ad();
    self->Applovin_Show_MREC_Ad();
  });
}

void MainMenu_Ads::PrivacyCheck() {
  privacyPolicy->SetActive(false);
  MainMenu::instance->MenuPanal->SetActive(true);
  // A missing value counts as 0, so a first run also asks for the ad.
  if (platform::PlayerPrefs::GetInt(keys::kLevelselection, 0) == 0) StartRoutine(Appopen());
}

void MainMenu_Ads::AppOpenCheck() { StartRoutine(Appopen()); }

platform::Routine MainMenu_Ads::Appopen() {
  co_await platform::WaitSeconds(1);
  Duskling_AdManager::Instance->Applovin_Show_AppOpen_Ad();
}

// Stores the consent under kPrivacy, then asks for the app-open ad at once, without the 1 s wait
// of Appopen.
void MainMenu_Ads::Accept() {
  privacyPolicy->SetActive(false);
  MainMenu::instance->MenuPanal->SetActive(true);
  platform::PlayerPrefs::SetInt(keys::kPrivacy, 1);
  Applovin_Show_AppOpen_Ad();
}

void MainMenu_Ads::Reject() { platform::Application::Quit(); }

}  // namespace game
