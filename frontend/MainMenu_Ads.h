#pragma once
// The main menu's ad hooks: the consent panel, the app-open ad on entry, and the interstitial
// with its wait panel.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MainMenu_Ads : public platform::Component {
 public:
  static platform::Ref<MainMenu_Ads> instance;

  // Scene values.
  platform::Ref<platform::GameObject> privacyPolicy;  // the menu's consent panel
  platform::Ref<platform::GameObject> AdWAitPanel;    // "an ad is coming"

  void Awake() override;
  void Start() override;

  // Guarded wrappers of the façade.
  void Applovin_Show_MainMenu_Banner_Ad();
  void Applovin_Hide_MainMenu_Banner_Ad();
  void Applovin_Show_GamePlay_Banner_Ad();
  void Applovin_Hide_GamePlay_Banner_Ad();
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();
  void Applovin_Show_Rewarded_Ad(std::function<void()> callback);
  // Starts Applovin_Show_Intertial_Wait.
  void Applovin_Show_Intertial_Ad();

  // Start step: hides the consent panel, shows the menu, and asks for the app-open ad 1 s later
  // while "levelselection" is 0.
  void PrivacyCheck();
  void AppOpenCheck();
  void Accept();
  void Reject();

  platform::Routine Applovin_Show_Intertial_Wait();

 private:
  platform::Routine Appopen();
};

}  // namespace game
