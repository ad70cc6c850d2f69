#pragma once
// The connectivity gate: checks the device's network reachability every 3 s (no server is
// contacted), keeps the façade's isInternetAvailable, shows the no-connection panel with its
// retry button while offline, and starts the ad start-up when the network comes and analytics
// is not up yet, but never before the privacy policy is accepted: until then the start-up waits,
// and it follows on the frame of the acceptance.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class Duskling_InternetChecker : public platform::Component {
 public:
  // Scene values.
  platform::Ref<platform::GameObject> popupPanel;  // the no-connection panel
  platform::Ref<platform::GameObject> retyButton;  // its retry button
  platform::Ref<platform::GameObject> Loading;     // its loading indicator

  void Start() override;
  void Update() override;
  void CheckInternetConnection();
  // The retry button: one extra check 2 s later, with the loading indicator meanwhile.
  void RetryConnection();

 private:
  void StartServices();
  bool awaitingConsent_ = false;  // started without consent, and the start-up not yet run since
};

}  // namespace game
