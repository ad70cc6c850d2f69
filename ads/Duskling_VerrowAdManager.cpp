/*
 * Drives the ad units through the mediation service and feeds their events back to the façade,
 * analytics and attribution. The start-up routine launches attribution, then mediation, then
 * analytics; the mediation service's initialized event creates the units and starts the first
 * loads. From then on events keep things moving: a hidden or failed ad leads to the next load, and
 * a closed rewarded video reaches the façade as a reward or a skip. Shows work from what is
 * already loaded, and Ids, AdManager and Analytics must be set before start-up.
 */
#include "ads/Duskling_VerrowAdManager.h"

#include <algorithm>

#include "ads/AdGuard.h"
#include "ads/Duskling_AdManager.h"
#include "ads/Duskling_Ids.h"
#include "analytics/Duskling_Analytics.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/SdkSystem.h"

namespace game {

using platform::sdk::AdErrorInfo;
using platform::sdk::AdInfo;
using platform::sdk::AdReward;

namespace {

// Ad type codes of the attribution records.
constexpr int kRewardedType = 1;
constexpr int kAppOpenType = 2;
constexpr int kInterstitialType = 3;
constexpr int kBannerType = 5;
constexpr int kMrecType = 10;

// Looked up on each use, so the component holds no reference to the service.
platform::sdk::AdMediation& Ads() { return platform::sdk::Sdk().ads(); }

}  // namespace

// Must come before the banners are created, because they are given this colour at that point. The
// start-up's 2.5 s of waiting comes before unit set-up.
void Duskling_VerrowAdManager::Start() { BannerColor.a = 0; }

// Operations of the façade

void Duskling_VerrowAdManager::Show_MainMenu_BannerAd() {
  // Both banners are created at the same façade position, so the other one is hidden first to keep
  // them from overlapping.
  Ads().HideBanner(Ids->Applovin_GamePlay_Banner_adUnitId);
  Ads().ShowBanner(Ids->Applovin_MainMenu_Banner_adUnitId);
}

void Duskling_VerrowAdManager::Hide_MainMenu_BannerAd() { Ads().HideBanner(Ids->Applovin_MainMenu_Banner_adUnitId); }

void Duskling_VerrowAdManager::Show_GamePlay_BannerAd() {
  Ads().HideBanner(Ids->Applovin_MainMenu_Banner_adUnitId);
  Ads().ShowBanner(Ids->Applovin_GamePlay_Banner_adUnitId);
}

void Duskling_VerrowAdManager::Hide_GamePlay_BannerAd() { Ads().HideBanner(Ids->Applovin_GamePlay_Banner_adUnitId); }

// With nothing ready the call does nothing and requests no load; loading is driven by the unit's
// own events and the back-off.
void Duskling_VerrowAdManager::ShowIntertitialAd() {
  if (Ads().IsInterstitialReady(Ids->Applovin_Intertial_adUnitId))
    Ads().ShowInterstitial(Ids->Applovin_Intertial_adUnitId);
}

void Duskling_VerrowAdManager::ShowRewardedAd(std::function<void()> callback) {
  // Leaving here drops the new callback and keeps the one stored earlier.
  if (!Ads().IsRewardedAdReady(Ids->Applovin_Rewarded_adUnitId)) return;
  Ads().ShowRewardedAd(Ids->Applovin_Rewarded_adUnitId);
  // Kept until the video is hidden, when the façade receives it; the next successful show replaces
  // it.
  Actionreward = std::move(callback);
}

void Duskling_VerrowAdManager::ShowMRECAd() { Ads().ShowMRec(Ids->Applovin_Mrec_adUnitId); }
void Duskling_VerrowAdManager::HideMRECAd() { Ads().HideMRec(Ids->Applovin_Mrec_adUnitId); }

void Duskling_VerrowAdManager::ShowAppOpenAd() {
  const Duskling_Ids& ids = *Ids;
  // A ready ad clears both banners and the MREC off the screen. Otherwise one is requested for a
  // later call, and the menu banner and MREC are shown, as they are after an app-open ad is
  // dismissed.
  if (Ads().IsAppOpenAdReady(ids.AppOpen_adUnitId)) {
    Ads().HideBanner(ids.Applovin_MainMenu_Banner_adUnitId);
    Ads().ShowAppOpenAd(ids.AppOpen_adUnitId);
    Ads().HideBanner(ids.Applovin_GamePlay_Banner_adUnitId);
    Ads().HideMRec(ids.Applovin_Mrec_adUnitId);
  } else {
    Ads().LoadAppOpenAd(ids.AppOpen_adUnitId);
    Ads().ShowBanner(ids.Applovin_MainMenu_Banner_adUnitId);
    Ads().HideBanner(ids.Applovin_GamePlay_Banner_adUnitId);
    Ads().ShowMRec(ids.Applovin_Mrec_adUnitId);
  }
}

// Start-up

void Duskling_VerrowAdManager::Init() { StartRoutine(Initialized()); }

platform::Routine Duskling_VerrowAdManager::Initialized() {
  // Offline, the routine ends before starting anything; it doesn't wait for the network, so it has
  // to be started again later.
  if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) co_return;
  co_await platform::WaitSeconds(2);
  // Guarded separately, so an exception while starting attribution doesn't stop mediation and
  // analytics from starting below.
  AdGuard([this] { StartAttribution(); });
  co_await platform::WaitSeconds(0.5);
  platform::sdk::AdMediation& ads = Ads();
  // The connection outlives this routine, so a second run finds it connected and adds no second
  // handler. It is added before InitializeSdk so that the event can't arrive unheard.
  if (!sdkInitialized_.connected())
    sdkInitialized_ =
        ads.OnSdkInitializedEvent.Add([this](const platform::sdk::SdkConfiguration&) { OnSdkInitialized(); });
  ads.SetSdkKey(Ids->Applovin_Max_SDKKey);
  ads.SetUserId(Ids->Applovin_Max_UserId);
  ads.InitializeSdk();
  // Comes last, without waiting for the mediation service to report that it is initialized.
  Analytics->InIt();
}

void Duskling_VerrowAdManager::StartAttribution() {
  platform::Debug::Log("Start called");
  platform::sdk::Attribution& attribution = platform::sdk::Sdk().attribution();
  attribution.PreInit(Ids->Attribution_AppKey);
  platform::sdk::AttributionConfig config;
  config.debugMode = false;
  config.logging = true;
  config.userInGdprArea = true;
  config.adPersonalizationAllowed = false;
  config.adUserDataAllowed = false;
  config.report2G = false;
  config.coppa = false;
  config.kidsApp = false;
  config.delayedDeepLink = false;
  config.trackingAuthorizationWaitSeconds = 0;
  platform::sdk::AttributionRemoteConfig remote;
  remote.enabled = true;
  remote.mergeType = "default";
  attribution.Init(Ids->Attribution_AppKey, config, remote);
  platform::Debug::Log("Start finished");
}

void Duskling_VerrowAdManager::OnSdkInitialized() {
  // The initialized event may come again after another start-up. Without this flag each unit would
  // be created twice and each handler registered twice, doubling the revenue reports.
  if (unitsSetUp_) return;
  unitsSetUp_ = true;
  InitializeInterstitialAds();
  Initialize_MainMenu_BannerAds();
  Initialize_GamePlay_BannerAds();
  InitializeRewardedAds();
  InitializeMRecAds();
  InitializeAppOpenAds();
}

// Unit set-up. Each registers its callbacks before its first load; the revenue handler sends the
// analytics event before the attribution record.

void Duskling_VerrowAdManager::InitializeInterstitialAds() {
  auto& events = Ads().Interstitial;
  // A successful load ends the run of failures, so the next failure starts again from the shortest
  // delay.
  connections_.push_back(
      events.OnAdLoadedEvent.Add([this](const std::string&, const AdInfo&) { Intertial_retryAttempt = 0; }));
  connections_.push_back(
      events.OnAdLoadFailedEvent.Add([this](const std::string&, const AdErrorInfo&) { OnInterstitialLoadFailed(); }));
  // A failed display and a normal close both request the next ad, so one can be ready for the
  // following show.
  connections_.push_back(events.OnAdDisplayFailedEvent.Add(
      [this](const std::string&, const AdErrorInfo&, const AdInfo&) { LoadInterstitial(); }));
  connections_.push_back(events.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { LoadInterstitial(); }));
  connections_.push_back(events.OnAdRevenuePaidEvent.Add(
      [this](const std::string&, const AdInfo& ad) { ReportRevenue(ad, kInterstitialType); }));
  LoadInterstitial();
}

void Duskling_VerrowAdManager::Initialize_MainMenu_BannerAds() {
  // The handlers below capture this copy, so they keep comparing with the id the banner was
  // created with even if the Ids component changes later.
  const std::string unit = Ids->Applovin_MainMenu_Banner_adUnitId;
  Ads().CreateBanner(unit, AdManager->ApplovinBannerPositions);
  Ads().SetBannerBackgroundColor(unit, BannerColor);
  auto& events = Ads().Banner;
  connections_.push_back(events.OnAdLoadedEvent.Add([unit](const std::string& id, const AdInfo&) {
    if (id == unit) platform::Debug::Log("I have a MainMenuBanner Ad");
  }));
  // Both banner units raise the same Banner events, and each set-up adds its own handler. Without
  // the id test one paid impression would be reported twice.
  connections_.push_back(events.OnAdRevenuePaidEvent.Add([this, unit](const std::string& id, const AdInfo& ad) {
    if (id == unit) ReportRevenue(ad, kBannerType);
  }));
}

void Duskling_VerrowAdManager::Initialize_GamePlay_BannerAds() {
  const std::string unit = Ids->Applovin_GamePlay_Banner_adUnitId;
  Ads().CreateBanner(unit, AdManager->ApplovinBannerPositions);
  Ads().SetBannerBackgroundColor(unit, BannerColor);
  auto& events = Ads().Banner;
  // The menu banner's handler hears this event too, so each logs only its own unit.
  connections_.push_back(events.OnAdLoadedEvent.Add([unit](const std::string& id, const AdInfo&) {
    if (id == unit) platform::Debug::Log("I have a GameplayBanner Ad");
  }));
  connections_.push_back(events.OnAdRevenuePaidEvent.Add([this, unit](const std::string& id, const AdInfo& ad) {
    if (id == unit) ReportRevenue(ad, kBannerType);
  }));
}

void Duskling_VerrowAdManager::InitializeRewardedAds() {
  auto& events = Ads().Rewarded;
  connections_.push_back(
      events.OnAdLoadedEvent.Add([this](const std::string&, const AdInfo&) { Rewarded_retryAttempt = 0; }));
  connections_.push_back(
      events.OnAdLoadFailedEvent.Add([this](const std::string&, const AdErrorInfo&) { OnRewardedLoadFailed(); }));
  // Closing the video, not earning the reward, is what hands the result to the façade, so the game
  // gets its reward once the video is gone.
  connections_.push_back(
      events.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { OnRewardedAdHiddenEvent(); }));
  connections_.push_back(events.OnAdDisplayFailedEvent.Add(
      [this](const std::string&, const AdErrorInfo&, const AdInfo&) { OnRewardedAdFailedToDisplayEvent(); }));
  connections_.push_back(events.OnAdReceivedRewardEvent.Add(
      [this](const std::string&, const AdReward&, const AdInfo&) { OnRewardedAdReceivedRewardEvent(); }));
  connections_.push_back(events.OnAdRevenuePaidEvent.Add(
      [this](const std::string&, const AdInfo& ad) { ReportRevenue(ad, kRewardedType); }));
  LoadRewardedAd();
}

void Duskling_VerrowAdManager::InitializeMRecAds() {
  const std::string unit = Ids->Applovin_Mrec_adUnitId;
  Ads().CreateMRec(unit, AdManager->ApplovinMRECPositions);
  connections_.push_back(Ads().MRec.OnAdRevenuePaidEvent.Add([this, unit](const std::string& id, const AdInfo& ad) {
    if (id == unit) ReportRevenue(ad, kMrecType);
  }));
}

void Duskling_VerrowAdManager::InitializeAppOpenAds() {
  // No load-failure handler is registered for this format, so there is no back-off; ShowAppOpenAd
  // requests a new load when it finds none ready.
  Ads().LoadAppOpenAd(Ids->AppOpen_adUnitId);
  auto& events = Ads().AppOpen;
  connections_.push_back(
      events.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { OnAppOpenDismissedEvent(); }));
  connections_.push_back(events.OnAdRevenuePaidEvent.Add(
      [this](const std::string&, const AdInfo& ad) { ReportRevenue(ad, kAppOpenType); }));
}

// Loads and their back-off

void Duskling_VerrowAdManager::LoadInterstitial() { Ads().LoadInterstitial(Ids->Applovin_Intertial_adUnitId); }
void Duskling_VerrowAdManager::LoadRewardedAd() { Ads().LoadRewardedAd(Ids->Applovin_Rewarded_adUnitId); }

// The shift doubles the delay per failure: attempt 1 gives 2 s, 3 gives 8 s, 6 gives 64 s. The
// clamp holds it at 64 s from there on and keeps the shift within the range of int however long
// the failures last.
float Duskling_VerrowAdManager::RetryDelay(int attempt) { return float(1 << std::clamp(attempt, 1, 6)); }

void Duskling_VerrowAdManager::OnInterstitialLoadFailed() {
  // Counted before the delay is computed, so the first failure passes 1 and waits 2 s.
  ++Intertial_retryAttempt;
  Invoke(&Duskling_VerrowAdManager::LoadInterstitial, RetryDelay(Intertial_retryAttempt));
}

void Duskling_VerrowAdManager::OnRewardedLoadFailed() {
  // Counted apart from the interstitial, so failures of one format don't lengthen the other's
  // delay.
  ++Rewarded_retryAttempt;
  Invoke(&Duskling_VerrowAdManager::LoadRewardedAd, RetryDelay(Rewarded_retryAttempt));
}

// Rewarded outcome: the service reports the reward before it hides a video that earned it.

void Duskling_VerrowAdManager::OnRewardedAdReceivedRewardEvent() {
  platform::Debug::Log("Used Gets a Reward");
  // Just a mark for the hidden event, which reads it and decides between reward and skip.
  Skip = false;
}

void Duskling_VerrowAdManager::OnRewardedAdHiddenEvent() {
  if (Skip) {
    AdManager->Reward_For_Applovin_Rewarded_AD_Skipped();
    platform::Debug::Log("Ad has been Skipped");
  } else {
    // The façade runs the callback inside its guard, so a std::exception from it still lets the
    // flag reset and the next load below happen.
    AdManager->Reward_For_Applovin_Rewarded_AD(Actionreward);
    platform::Debug::Log("Ad has been Closed");
    // Back to the default, so the next video counts as skipped unless it earns its own reward.
    Skip = true;
  }
  LoadRewardedAd();
}

void Duskling_VerrowAdManager::OnRewardedAdFailedToDisplayEvent() {
  // The load is requested before the façade is told, so it doesn't depend on the popup. Skip and
  // the stored callback stay as they are, and no reward is given.
  LoadRewardedAd();
  AdManager->Reward_For_Applovin_Rewarded_AD_Failed();
}

void Duskling_VerrowAdManager::OnAppOpenDismissedEvent() {
  const Duskling_Ids& ids = *Ids;
  Ads().LoadAppOpenAd(ids.AppOpen_adUnitId);
  // Brings back the menu banner and the MREC that ShowAppOpenAd hid. The gameplay banner stays
  // hidden.
  Ads().ShowBanner(ids.Applovin_MainMenu_Banner_adUnitId);
  Ads().ShowMRec(ids.Applovin_Mrec_adUnitId);
}

// Revenue

void Duskling_VerrowAdManager::ReportRevenue(const AdInfo& ad, int adType) {
  OnAdRevenuePaidEvent(ad);
  RecordImpression(ad, adType);
}

void Duskling_VerrowAdManager::OnAdRevenuePaidEvent(const AdInfo& ad) {
  // Straight to the service: revenue counts even before the analytics component has started.
  platform::sdk::Sdk().analytics().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                              {"ad_source", ad.networkName},
                                                              {"ad_unit_name", ad.adUnitIdentifier},
                                                              {"ad_format", ad.adFormat},
                                                              {"value", ad.revenue},
                                                              {"currency", "USD"}});
  // The text is the same for every ad format that reports revenue, so this line in the log doesn't
  // point to an interstitial.
  platform::Debug::Log("Intertial is working fine here and Firebase event");
}

void Duskling_VerrowAdManager::RecordImpression(const AdInfo& ad, int adType) {
  platform::sdk::ImpressionRecord record;
  record.adNetwork = ad.networkName;
  record.mediationPlatform = "MAX";
  record.adNetworkPlacementId = ad.networkPlacement;
  record.adType = adType;
  // Revenue is for one impression and eCPM is per thousand: 0.002 becomes 2.0. The analytics event
  // carries the unscaled amount.
  record.ecpm = ad.revenue * 1000.0;
  record.currency = "USD";
  record.rendered = true;
  platform::sdk::Sdk().attribution().RecordAdImpression(record);
}

}  // namespace game
