#pragma once
// The local ad-mediation service. Units are named by id; banners and the MREC are created at a
// screen anchor and shown or hidden by id (calls for a unit not yet created do nothing);
// interstitial, rewarded and app-open units load, report readiness and show. Every callback
// arrives on the main thread in a later frame. A shown full-screen ad stays open until
// CloseFullscreen() (the player's close button, a script, or the headless auto-close).
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdTypes.h"
#include "platform/sdk/SdkEvent.h"

namespace platform::sdk {

class SdkSystem;

struct FullscreenCallbacks {
  SdkEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
  SdkEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
  SdkEvent<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

struct RewardedCallbacks : FullscreenCallbacks {
  SdkEvent<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

// Shared by every unit of the format; handlers tell their unit by the id.
struct ViewCallbacks {
  SdkEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
  SdkEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdExpandedEvent;
  SdkEvent<const std::string&, const AdInfo&> OnAdCollapsedEvent;
};

class AdMediation {
 public:
  explicit AdMediation(SdkSystem& system);

  // Start-up.
  SdkEvent<const SdkConfiguration&> OnSdkInitializedEvent;
  void SetSdkKey(std::string key);
  void SetUserId(std::string userId);
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }

  // Callbacks per format.
  ViewCallbacks Banner;
  ViewCallbacks MRec;
  FullscreenCallbacks Interstitial;
  RewardedCallbacks Rewarded;
  FullscreenCallbacks AppOpen;

  // Banners and the MREC. Creating starts a load; a shown unit appears once it has an ad.
  void CreateBanner(const std::string& unit, AdPosition position);
  void SetBannerBackgroundColor(const std::string& unit, AdColor color);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  void CreateMRec(const std::string& unit, AdPosition position);
  void ShowMRec(const std::string& unit);
  void HideMRec(const std::string& unit);

  // Full-screen units. A load while one is loading or ready does nothing.
  void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const { return IsReady(AdFormat::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit, const std::string& placement = "",
                        const std::string& customData = "") {
    Show(AdFormat::Interstitial, unit, placement);
  }
  void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const { return IsReady(AdFormat::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit, const std::string& placement = "", const std::string& customData = "") {
    Show(AdFormat::Rewarded, unit, placement);
  }
  void LoadAppOpenAd(const std::string& unit) { Load(AdFormat::AppOpen, unit); }
  bool IsAppOpenAdReady(const std::string& unit) const { return IsReady(AdFormat::AppOpen, unit); }
  void ShowAppOpenAd(const std::string& unit, const std::string& placement = "") {
    Show(AdFormat::AppOpen, unit, placement);
  }

  // Overlay state for the window host and scripts.
  std::vector<BannerView> VisibleBanners() const;
  std::optional<FullscreenView> CurrentFullscreen() const;
  bool IsFullscreenOpen() const { return open_.has_value(); }
  // The player closed the full-screen ad (a rewarded video before its end is skipped). False
  // when none is open.
  bool CloseFullscreen();
  // The player tapped the open full-screen ad, or a visible banner or MREC.
  void ClickFullscreen();
  void ClickBanner(const std::string& unit);

  // Refreshes shown banners, ends rewarded countdowns, closes ads that close themselves.
  void Tick(double now);

 private:
  struct ViewUnit {
    std::string unit;
    AdFormat format;
    AdPosition position;
    AdColor background;
    bool shown = false;
    bool loading = false;
    bool impressed = false;
    std::optional<AdInfo> ad;
    double nextRefresh = 0;
  };
  enum class LoadState { Idle, Loading, Ready };
  struct FullscreenUnit {
    std::string unit;
    AdFormat format;
    LoadState state = LoadState::Idle;
    AdInfo ad;
  };
  struct OpenAd {
    AdFormat format;
    std::string unit;
    AdInfo ad;
    double openedAt = 0;
    bool willReward = false;
    bool countdownOver = false;
    bool rewarded = false;
  };

  void CreateView(AdFormat format, const std::string& unit, AdPosition position);
  void SetShown(AdFormat format, const std::string& unit, bool shown);
  void LoadView(ViewUnit& view);
  void ViewLoaded(AdFormat format, const std::string& unit);
  void Impression(ViewUnit& view);
  ViewUnit* FindView(AdFormat format, const std::string& unit);
  ViewCallbacks& ViewEvents(AdFormat format) { return format == AdFormat::MRec ? MRec : Banner; }

  void Load(AdFormat format, const std::string& unit);
  void LoadFinished(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void Show(AdFormat format, const std::string& unit, const std::string& placement);
  void DisplayFailed(AdFormat format, const std::string& unit, AdErrorInfo error, const AdInfo& ad);
  FullscreenUnit* FindFullscreen(AdFormat format, const std::string& unit);
  const FullscreenUnit* FindFullscreen(AdFormat format, const std::string& unit) const;
  FullscreenCallbacks& FullscreenEvents(AdFormat format);
  double CloseAfter(AdFormat format) const;
  void FinishCountdown(double now);

  AdInfo NewAd(AdFormat format, const std::string& unit);
  double RevenueOf(AdFormat format) const;
  void Record(std::string_view kind, AdFormat format, const std::string& unit, const AdInfo* ad = nullptr);

  SdkSystem& system_;
  std::string sdkKey_;
  std::string userId_;
  bool initialized_ = false;
  std::vector<ViewUnit> views_;
  std::vector<FullscreenUnit> fullscreens_;
  std::optional<OpenAd> open_;
  int creatives_ = 0;
};

}  // namespace platform::sdk
