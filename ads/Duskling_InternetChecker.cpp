/*
 * Polls network reachability and acts on changes by comparing each result with the façade's
 * isInternetAvailable flag. Going from offline to online hides the panel and may launch the ad
 * start-up; two failing checks in a row bring the panel up. The façade must have woken before the
 * first check, which runs in the start step.
 */
#include "ads/Duskling_InternetChecker.h"

#include "ads/Duskling_AdManager.h"
#include "ads/Duskling_VerrowAdManager.h"
#include "analytics/Duskling_Analytics.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace game {

void Duskling_InternetChecker::Start() {
  popupPanel->SetActive(false);
  CheckInternetConnection();
  InvokeRepeating(&Duskling_InternetChecker::CheckInternetConnection, 3, 3);
}

void Duskling_InternetChecker::CheckInternetConnection() {
  Duskling_AdManager& ads = *Duskling_AdManager::Instance;
  if (platform::Application::internetReachability() != platform::NetworkReachability::NotReachable) {
    // The flag still holds the previous result, so this branch runs on the change to online and
    // not every 3 s.
    if (!ads.isInternetAvailable) {
      popupPanel->SetActive(false);
      if (!ads.firebaseLoaded) {
        Duskling_VerrowAdManager& integration = *ads.VerrowAdManager;
        integration.StartRoutine(integration.Initialized());
        platform::Debug::Log("Initialized called");
      }
    }
    ads.isInternetAvailable = true;
    return;
  }
  // The first failing check only clears the flag; the panel comes with the next one.
  if (!ads.isInternetAvailable) {
    ads.VerrowAnalytics->NoInternet_Screen_Event();
    popupPanel->SetActive(true);
    // Undoes what a retry changed, so the button is back after an attempt that finds no network.
    retyButton->SetActive(true);
    Loading->SetActive(false);
  }
  ads.isInternetAvailable = false;
}

void Duskling_InternetChecker::RetryConnection() {
  retyButton->SetActive(false);
  Loading->SetActive(true);
  Invoke(&Duskling_InternetChecker::CheckInternetConnection, 2);
}

}  // namespace game
