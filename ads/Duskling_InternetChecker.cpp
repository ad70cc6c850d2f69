#include "ads/Duskling_InternetChecker.h"

#include "ads/Duskling_AdManager.h"
#include "ads/Duskling_VerrowAdManager.h"
#include "analytics/Duskling_Analytics.h"
#include "common/Consent.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace game {

void Duskling_InternetChecker::Start() {
  awaitingConsent_ = !PrivacyPolicyAccepted();
  popupPanel->SetActive(false);
  CheckInternetConnection();
  InvokeRepeating(&Duskling_InternetChecker::CheckInternetConnection, 3, 3);
}

void Duskling_InternetChecker::CheckInternetConnection() {
  Duskling_AdManager& ads = *Duskling_AdManager::Instance;
  if (platform::Application::internetReachability() != platform::NetworkReachability::NotReachable) {
    if (!ads.isInternetAvailable) {
      popupPanel->SetActive(false);
      if (!ads.firebaseLoaded && PrivacyPolicyAccepted()) StartServices();
    }
    ads.isInternetAvailable = true;
    return;
  }
  // The first failing check only clears the flag; the panel comes with the next one.
  if (!ads.isInternetAvailable) {
    ads.VerrowAnalytics->NoInternet_Screen_Event();
    popupPanel->SetActive(true);
    retyButton->SetActive(true);
    Loading->SetActive(false);
  }
  ads.isInternetAvailable = false;
}

// Nothing is collected, started or shown before the player accepts the privacy policy; the
// start-up then follows at once when online, or with the next online check.
void Duskling_InternetChecker::Update() {
  if (!awaitingConsent_ || !PrivacyPolicyAccepted()) return;
  Duskling_AdManager& ads = *Duskling_AdManager::Instance;
  if (ads.isInternetAvailable && !ads.firebaseLoaded) StartServices();
}

void Duskling_InternetChecker::StartServices() {
  awaitingConsent_ = false;
  Duskling_VerrowAdManager& integration = *Duskling_AdManager::Instance->VerrowAdManager;
  integration.StartRoutine(integration.Initialized());
  platform::Debug::Log("Initialized called");
}

void Duskling_InternetChecker::RetryConnection() {
  retyButton->SetActive(false);
  Loading->SetActive(true);
  Invoke(&Duskling_InternetChecker::CheckInternetConnection, 2);
}

}  // namespace game
