/*
 * Gives scene code free functions for façade operations, each passing a lambda to WithFacade, so a
 * call without a façade returns silently. MenuInterstitialWait instead runs the caller's own ad
 * calls between showing and hiding a panel, and catches their exceptions itself.
 */
#include "ads/GuardedAdCalls.h"

#include <exception>

#include "ads/AdGuard.h"
#include "ads/Duskling_AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game::guarded {

void Applovin_Show_MainMenu_Banner_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Show_MainMenu_Banner_Ad(); });
}
void Applovin_Hide_MainMenu_Banner_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Hide_MainMenu_Banner_Ad(); });
}
void Applovin_Show_GamePlay_Banner_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Show_GamePlay_Banner_Ad(); });
}
void Applovin_Hide_GamePlay_Banner_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Hide_GamePlay_Banner_Ad(); });
}
void Applovin_Show_MREC_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Show_MREC_Ad(); });
}
void Applovin_Hide_MREC_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Hide_MREC_Ad(); });
}
void Applovin_Show_AppOpen_Ad() {
  WithFacade([](Duskling_AdManager& facade) { facade.Applovin_Show_AppOpen_Ad(); });
}
void Applovin_Show_Rewarded_Ad(std::function<void()> callback) {
  WithFacade([&](Duskling_AdManager& facade) { facade.Applovin_Show_Rewarded_Ad(std::move(callback)); });
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
platform::Routine MenuInterstitialWait(platform::Ref<platform::GameObject> panel, std::function<void()> adCalls) {
  co_await platform::WaitSeconds(1);
  // No announcement of an ad that will not come.
  if (Duskling_AdManager::AdsRemoved()) co_return;
  panel->SetActive(true);
  co_await platform::WaitSeconds(2);
  // AdGuard would swallow the exception here, and the panel would stay up for the remaining half
  // second.
  try {
    adCalls();
  } catch (const std::exception& e) {
    platform::Debug::LogError(e.what());
    panel->SetActive(false);
  }
  co_await platform::WaitSeconds(0.5);
  // Normally the panel is visible from 1 s to 3.5 s after the start.
  panel->SetActive(false);
}

}  // namespace game::guarded
