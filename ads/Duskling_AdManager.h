#pragma once
// The ad façade: every scene shows and hides ads through Duskling_AdManager::Instance. It lives
// in the start scene and survives every later load. Show operations of the suppressible formats
// do nothing once ads are removed (see AdsRemoved); hides and rewarded videos always work. Every
// operation runs inside AdGuard.
//
//   Duskling_AdManager::Instance->Applovin_Show_Rewarded_Ad([] { /* give the reward */ });
#include <functional>

#include "platform/core/Component.h"
#include "platform/sdk/AdTypes.h"

namespace game {

class Duskling_VerrowAdManager;
class Duskling_Analytics;

class Duskling_AdManager : public platform::Component {
 public:
  static platform::Ref<Duskling_AdManager> Instance;

  // Scene values.
  platform::Ref<Duskling_VerrowAdManager> VerrowAdManager;
  platform::Ref<Duskling_Analytics> VerrowAnalytics;
  platform::sdk::AdPosition ApplovinBannerPositions = platform::sdk::AdPosition::BottomCenter;
  platform::sdk::AdPosition ApplovinMRECPositions = platform::sdk::AdPosition::TopCenter;

  // Set by analytics once it has started; read by the connectivity gate.
  bool firebaseLoaded = false;
  // Kept by the connectivity gate; read by the splash.
  bool isInternetAvailable = false;

  void Awake() override;

  // The one reading of "RemoveAds" for every caller. Its two writers store different forms under
  // the same key (the int 1, or the string "True"), and a read of one form does not see the other,
  // so both count.
  static bool AdsRemoved();

  void Applovin_Show_MainMenu_Banner_Ad();
  void Applovin_Hide_MainMenu_Banner_Ad();
  void Applovin_Show_GamePlay_Banner_Ad();
  void Applovin_Hide_GamePlay_Banner_Ad();
  void Applovin_Show_Intertial_Ad();
  // Shows a ready video and keeps `callback` for its reward; with none ready nothing happens.
  void Applovin_Show_Rewarded_Ad(std::function<void()> callback);
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();

  // How a rewarded video ended, reported by the integration.
  void Reward_For_Applovin_Rewarded_AD(std::function<void()> callback);
  void Reward_For_Applovin_Rewarded_AD_Skipped();
  void Reward_For_Applovin_Rewarded_AD_Failed();
  // For a rewarded-interstitial format the integration does not offer; kept for scene bindings.
  void Reward_For_Applovin_Rewarded_Intertial_AD();
  void Reward_For_Applovin_Rewarded_Intertial_AD_Skipped();
  void Reward_For_Applovin_Rewarded_Intertial_AD_Failed();

  // Creates the "NoVideo" panel. Throws when the prefab is missing; its callers are guarded.
  void No_Video_Ad_Popup();
  // Loads scene-list position 1 after 7 s (addWait) or 2 s of game time; for event lists.
  void LoadNextScene(bool addWait);

 private:
  // Runs `body` in the guard, and only while ads are not removed when `gated`.
  static void Operation(bool gated, const std::function<void()>& body);
  platform::Routine LoadSceneAfter(double seconds);
};

}  // namespace game
