// The gameplay scene's advertising and analytics calls: guarded wrappers of the façade, the ad
// pop-up after every third task, the interstitial wait and the delayed MREC hide.

#include "ads/AdGuard.h"
#include "ads/Duskling_AdManager.h"
#include "ads/GuardedAdCalls.h"
#include "analytics/Duskling_Analytics.h"
#include "common/SceneRefs.h"
#include "gamecontrol/GameControll.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace game {

// These hooks forward straight to the guarded calls and do not look at adTest, unlike intAd and
// the routines below.
void GameControll::Applovin_Show_MainMenu_Banner_Ad() { guarded::Applovin_Show_MainMenu_Banner_Ad(); }
void GameControll::Applovin_Hide_MainMenu_Banner_Ad() { guarded::Applovin_Hide_MainMenu_Banner_Ad(); }
void GameControll::Applovin_Show_GamePlay_Banner_Ad() { guarded::Applovin_Show_GamePlay_Banner_Ad(); }
void GameControll::Applovin_Hide_GamePlay_Banner_Ad() { guarded::Applovin_Hide_GamePlay_Banner_Ad(); }
void GameControll::Applovin_Show_MREC_Ad() { guarded::Applovin_Show_MREC_Ad(); }
void GameControll::Applovin_Hide_MREC_Ad() { guarded::Applovin_Hide_MREC_Ad(); }
void GameControll::Applovin_Show_AppOpen_Ad() { guarded::Applovin_Show_AppOpen_Ad(); }
void GameControll::Applovin_Show_Rewarded_Ad(std::function<void()> callback) {
  guarded::Applovin_Show_Rewarded_Ad(std::move(callback));
}

// Not immediate: the wait panel appears after 0.5 seconds and the ad is requested at 1.5. Use
// intAd for a request without the wait.
void GameControll::Applovin_Show_Intertial_Ad() { StartRoutine(Applovin_Show_Intertial_Wait()); }

void GameControll::IngameAd() {
  // A counter past 3 is left alone: only exactly the third task shows the pop-up. When that task
  // was the last, the win brings its own interstitial two seconds later; one is enough.
  if (taskCounter != 3 || GameCompleted || currentTask >= Levelmanger.TaskCount(levelNumber)) return;
  taskCounter = 0;
  if (Duskling_AdManager::AdsRemoved()) return;
  SetRequiredShown(*this, AdPopup, "AdPopup", true);
  if (adTest) StartRoutine(Applovin_Show_Intertial_Wait());
}

void GameControll::intAd() {
  if (!adTest) return;
  WithFacade([](Duskling_AdManager& facade) {
    facade.Applovin_Show_Intertial_Ad();
    facade.Applovin_Show_MREC_Ad();
  });
}

void GameControll::HideNativeMrec() { StartRoutine(hideMrec()); }

platform::Routine GameControll::Applovin_Show_Intertial_Wait() {
  co_await platform::WaitSeconds(0.5);
  // No announcement of an ad that will not come.
  if (Duskling_AdManager::AdsRemoved()) co_return;
  SetRequiredShown(*this, AdWAitPanel, "AdWAitPanel", true);
  co_await platform::WaitSeconds(1);
  if (adTest) WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Show_Intertial_Ad(); });
  SetShown(AdWAitPanel, false);
}

platform::Routine GameControll::hideMrec() {
  co_await platform::WaitSeconds(1);
  if (adTest) WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Hide_MREC_Ad(); });
}

void GameControll::ShowInterstitialNow() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Show_Intertial_Ad(); });
}

void GameControll::ShowMrecAndMenuBanner() {
  WithFacade([](Duskling_AdManager& facade) {
    facade.Applovin_Show_MREC_Ad();
    facade.Applovin_Show_MainMenu_Banner_Ad();
  });
}

void GameControll::HideBannersAndMrec() {
  WithFacade([](Duskling_AdManager& facade) {
    facade.Applovin_Hide_GamePlay_Banner_Ad();
    facade.Applovin_Hide_MainMenu_Banner_Ad();
    facade.Applovin_Hide_MREC_Ad();
  });
}

void GameControll::AnalyticsLevelStart() {
  WithFacade([this](Duskling_AdManager& facade) { facade.VerrowAnalytics->Modes_Start_Level_Event(levelNumber); });
}

void GameControll::AnalyticsLevelEnd() {
  WithFacade([this](Duskling_AdManager& facade) { facade.VerrowAnalytics->Modes_End_Level_Event(levelNumber); });
}

// Both GameWin and GameOver play this effect, so changing the index alters both.
void GameControll::PlaySound0() { ToolKit_ToolBox::PlayEffect(0); }

}  // namespace game
