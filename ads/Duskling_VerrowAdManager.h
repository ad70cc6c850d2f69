#pragma once
// The only component that talks to the ad-mediation and attribution services. Its start-up
// routine starts both once the device is online, sets up the six ad units, keeps the
// interstitial and the rewarded video loaded with a back-off, turns the end of a rewarded video
// into a reward or a skip for the façade, and reports every paid impression to analytics and to
// attribution.
//
// A second run of the start-up (the connectivity gate restarts it after a drop while analytics
// is not up yet) starts the services again but keeps one set of units and one registration per
// callback, so an impression is reported once.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/SdkEvent.h"

namespace game {

class Duskling_Ids;
class Duskling_AdManager;
class Duskling_Analytics;

class Duskling_VerrowAdManager : public platform::Component {
 public:
  // Scene values. The start step makes the banner background fully transparent.
  platform::sdk::AdColor BannerColor{0, 0, 0, 1};
  platform::Ref<Duskling_Ids> Ids;
  platform::Ref<Duskling_AdManager> AdManager;
  platform::Ref<Duskling_Analytics> Analytics;

  void Start() override;

  void Show_MainMenu_BannerAd();
  void Hide_MainMenu_BannerAd();
  void Show_GamePlay_BannerAd();
  void Hide_GamePlay_BannerAd();
  void ShowIntertitialAd();
  void ShowRewardedAd(std::function<void()> callback);
  void ShowMRECAd();
  void HideMRECAd();
  void ShowAppOpenAd();

  void Init();
  // The start-up routine; the connectivity gate starts it directly.
  platform::Routine Initialized();

  // Called by name after a failed load.
  void LoadInterstitial();
  void LoadRewardedAd();

 private:
  void StartAttribution();
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void Initialize_MainMenu_BannerAds();
  void Initialize_GamePlay_BannerAds();
  void InitializeRewardedAds();
  void InitializeMRecAds();
  void InitializeAppOpenAds();

  void OnInterstitialLoadFailed();
  void OnRewardedLoadFailed();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdFailedToDisplayEvent();
  void OnAppOpenDismissedEvent();
  void OnAdRevenuePaidEvent(const platform::sdk::AdInfo& ad);
  void RecordImpression(const platform::sdk::AdInfo& ad, int adType);
  // The analytics event and then the attribution record of one paid impression.
  void ReportRevenue(const platform::sdk::AdInfo& ad, int adType);
  // Seconds before the next load after `attempt` consecutive failures: 2, 4, ... 64.
  static float RetryDelay(int attempt);

  bool Skip = true;
  int Intertial_retryAttempt = 0;
  int Rewarded_retryAttempt = 0;
  std::function<void()> Actionreward;
  bool unitsSetUp_ = false;
  std::vector<platform::sdk::Connection> connections_;
  platform::sdk::Connection sdkInitialized_;
};

}  // namespace game
