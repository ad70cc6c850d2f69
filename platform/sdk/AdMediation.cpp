/*
 * Simulates an ad service in-process: loads, fills, impressions, rewards and failures come from
 * timers and random draws in SdkSystem. Requests change the unit's state and post a delayed
 * completion, which looks the unit up again by format and id before it raises the format's events.
 * Views keep their ad and refresh while shown, whereas a full-screen unit goes from Idle through
 * Loading to Ready and is spent by Show. At most one full-screen ad is open at a time, held in
 * open_, and Tick drives its countdown and closing. Nothing can be created or loaded until
 * initialisation has completed.
 */
#include "platform/sdk/AdMediation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/sdk/SdkSystem.h"

namespace platform::sdk {

namespace {

struct Network {
  const char* name;
  const char* placementPrefix;
};
// Made-up demand partners, so impressions carry a believable network and placement.
constexpr std::array<Network, 3> kNetworks{{
    {"Lantern Exchange", "lx-"},
    {"Nightjar Media", "nj-"},
    {"Hearth Bidding", "hb-"},
}};

constexpr AdErrorInfo kNoFill{204, "No Fill"};
constexpr int kNoNetwork = -1009;
constexpr int kAlreadyShowing = -23;
constexpr int kDisplayFailed = -4205;

}  // namespace

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::MRec: return "MREC";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::AppOpen: return "AppOpen";
  }
  return "Unknown";
}

const char* AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopCenter: return "TopCenter";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::Centered: return "Centered";
    case AdPosition::CenterLeft: return "CenterLeft";
    case AdPosition::CenterRight: return "CenterRight";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomCenter: return "BottomCenter";
    case AdPosition::BottomRight: return "BottomRight";
  }
  return "Unknown";
}

AdMediation::AdMediation(SdkSystem& system) : system_(system) {}

// Start-up

void AdMediation::SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
void AdMediation::SetUserId(std::string userId) { userId_ = std::move(userId); }

// Returns before the service is usable. Units created or loaded before the posted step runs are
// dropped, not queued, so callers should wait for OnSdkInitializedEvent.
void AdMediation::InitializeSdk() {
  system_.Record("ads", "initialize", Json::Object{{"sdk_key", MaskSecret(sdkKey_)}, {"user_id", userId_}});
  system_.Post(
      [this] {
        // Set ahead of the event so that handlers can create and load units straight away.
        initialized_ = true;
        system_.Record("ads", "initialized");
        OnSdkInitializedEvent.Invoke(SdkConfiguration{true, "ZZ"});
      },
      system_.Latency());
}

// Banners and the MREC

void AdMediation::CreateBanner(const std::string& unit, AdPosition position) {
  CreateView(AdFormat::Banner, unit, position);
}
void AdMediation::CreateMRec(const std::string& unit, AdPosition position) {
  CreateView(AdFormat::MRec, unit, position);
}
void AdMediation::ShowBanner(const std::string& unit) { SetShown(AdFormat::Banner, unit, true); }
void AdMediation::HideBanner(const std::string& unit) { SetShown(AdFormat::Banner, unit, false); }
void AdMediation::ShowMRec(const std::string& unit) { SetShown(AdFormat::MRec, unit, true); }
void AdMediation::HideMRec(const std::string& unit) { SetShown(AdFormat::MRec, unit, false); }

void AdMediation::SetBannerBackgroundColor(const std::string& unit, AdColor color) {
  // Only banners are looked up, so the id of an MREC or of a unit not yet created changes nothing.
  if (ViewUnit* view = FindView(AdFormat::Banner, unit)) view->background = color;
}

// The pointer leads into views_ and is valid only until the next unit is added, since growth may
// move the elements. The same id may exist once per format.
AdMediation::ViewUnit* AdMediation::FindView(AdFormat format, const std::string& unit) {
  for (ViewUnit& view : views_)
    if (view.format == format && view.unit == unit) return &view;
  return nullptr;
}

void AdMediation::CreateView(AdFormat format, const std::string& unit, AdPosition position) {
  if (!initialized_) {
    Debug::LogWarning(std::string("the ad service is not initialised; ") + AdFormatName(format) + " unit " + unit +
                      " was not created");
    return;
  }
  // Creating a unit again only moves it; its ad, visibility and refresh time stay, and no new load
  // starts.
  if (ViewUnit* existing = FindView(format, unit)) {
    existing->position = position;
    return;
  }
  ViewUnit view;
  view.unit = unit;
  view.format = format;
  view.position = position;
  views_.push_back(std::move(view));
  system_.Record(
      "ads", "create",
      Json::Object{{"format", AdFormatName(format)}, {"unit", unit}, {"position", AdPositionName(position)}});
  LoadView(views_.back());
}

void AdMediation::LoadView(ViewUnit& view) {
  view.loading = true;
  // Captures the format and id by value rather than the view, whose address may have changed by
  // the time the load ends.
  system_.Post([this, format = view.format, unit = view.unit] { ViewLoaded(format, unit); }, system_.Latency());
}

void AdMediation::ViewLoaded(AdFormat format, const std::string& unit) {
  ViewUnit* view = FindView(format, unit);
  if (!view) return;
  view->loading = false;
  // Set for failures as well, so a shown unit without fill waits a full refresh interval instead
  // of retrying every frame.
  view->nextRefresh = system_.Now() + system_.options().bannerRefreshSeconds;
  // Being offline short-circuits the test, so no random number is drawn for fill in that case.
  bool filled = system_.online() && system_.Chance(system_.options().fill);
  if (!filled) {
    // A failed refresh keeps the ad that is already up.
    AdErrorInfo error = system_.online() ? kNoFill : AdErrorInfo{kNoNetwork, "No network connection"};
    Record("load_failed", format, unit);
    ViewEvents(format).OnAdLoadFailedEvent.Invoke(unit, error);
    return;
  }
  view->ad = NewAd(format, unit);
  view->impressed = false;
  // A handler may create another unit and so move the elements of views_. The event therefore gets
  // a copy, and view is not used after Invoke.
  AdInfo ad = *view->ad;
  Record("loaded", format, unit, &ad);
  if (view->shown) Impression(*view);
  ViewEvents(format).OnAdLoadedEvent.Invoke(unit, ad);
}

void AdMediation::SetShown(AdFormat format, const std::string& unit, bool shown) {
  ViewUnit* view = FindView(format, unit);
  // Repeated calls with the same visibility leave no record.
  if (!view || view->shown == shown) return;
  view->shown = shown;
  Record(shown ? "show" : "hide", format, unit);
  // Counts an ad that was loaded while hidden. The impressed flag keeps later hide and show cycles
  // from counting the same ad again; a refresh that brings a new ad clears it.
  if (shown && view->ad && !view->impressed) Impression(*view);
}

// Needs view.ad to be set. The revenue event is posted, not raised here, so in ViewLoaded the
// loaded event still goes out before it.
void AdMediation::Impression(ViewUnit& view) {
  view.impressed = true;
  AdInfo ad = *view.ad;
  Record("impression", view.format, view.unit, &ad);
  system_.Post(
      [this, format = view.format, ad] { ViewEvents(format).OnAdRevenuePaidEvent.Invoke(ad.adUnitIdentifier, ad); });
}

void AdMediation::ClickBanner(const std::string& unit) {
  // Ids are matched in both formats, so a banner and an MREC that share an id are both clicked if
  // both are visible.
  for (AdFormat format : {AdFormat::Banner, AdFormat::MRec}) {
    ViewUnit* view = FindView(format, unit);
    if (!view || !view->shown || !view->ad) continue;
    AdInfo ad = *view->ad;
    Record("clicked", format, unit, &ad);
    system_.Post([this, format, ad] {
      ViewEvents(format).OnAdClickedEvent.Invoke(ad.adUnitIdentifier, ad);
      ViewEvents(format).OnAdExpandedEvent.Invoke(ad.adUnitIdentifier, ad);
    });
    system_.Post([this, format, ad] { ViewEvents(format).OnAdCollapsedEvent.Invoke(ad.adUnitIdentifier, ad); }, 1.0);
  }
}

std::vector<BannerView> AdMediation::VisibleBanners() const {
  std::vector<BannerView> visible;
  for (const ViewUnit& view : views_) {
    if (!view.shown || !view.ad) continue;
    bool mrec = view.format == AdFormat::MRec;
    visible.push_back({view.unit, view.format, view.position, view.background, mrec ? 300 : 320, mrec ? 250 : 50,
                       view.ad->networkName});
  }
  return visible;
}

// Full-screen units

AdMediation::FullscreenUnit* AdMediation::FindFullscreen(AdFormat format, const std::string& unit) {
  for (FullscreenUnit& u : fullscreens_)
    if (u.format == format && u.unit == unit) return &u;
  return nullptr;
}

const AdMediation::FullscreenUnit* AdMediation::FindFullscreen(AdFormat format, const std::string& unit) const {
  // The cast only reuses the search, which modifies nothing, and the result becomes const again on
  // return.
  return const_cast<AdMediation*>(this)->FindFullscreen(format, unit);
}

// Returns the common base, which has no reward event; FinishCountdown therefore reaches that one
// through Rewarded directly. Formats not named here end up at Interstitial.
FullscreenCallbacks& AdMediation::FullscreenEvents(AdFormat format) {
  if (format == AdFormat::Rewarded) return Rewarded;
  if (format == AdFormat::AppOpen) return AppOpen;
  return Interstitial;
}

void AdMediation::Load(AdFormat format, const std::string& unit) {
  if (!initialized_) {
    system_.Record("ads", "load_ignored",
                   Json::Object{{"format", AdFormatName(format)}, {"unit", unit}, {"reason", "not initialised"}});
    return;
  }
  FullscreenUnit* u = FindFullscreen(format, unit);
  // The first load registers the unit, and the entry is then reused for later loads.
  if (!u) {
    FullscreenUnit created;
    created.unit = unit;
    created.format = format;
    fullscreens_.push_back(std::move(created));
    u = &fullscreens_.back();
  }
  if (u->state != LoadState::Idle) return;
  u->state = LoadState::Loading;
  Record("load", format, unit);
  system_.Post([this, format, unit] { LoadFinished(format, unit); }, system_.Latency());
}

void AdMediation::LoadFinished(AdFormat format, const std::string& unit) {
  FullscreenUnit* u = FindFullscreen(format, unit);
  if (!u || u->state != LoadState::Loading) return;
  if (!system_.online() || !system_.Chance(system_.options().fill)) {
    // Back to Idle before the event, so a failure handler can call Load again at once.
    u->state = LoadState::Idle;
    AdErrorInfo error = system_.online() ? kNoFill : AdErrorInfo{kNoNetwork, "No network connection"};
    Record("load_failed", format, unit);
    FullscreenEvents(format).OnAdLoadFailedEvent.Invoke(unit, error);
    return;
  }
  u->state = LoadState::Ready;
  u->ad = NewAd(format, unit);
  // Copied because a handler that loads a new unit may grow fullscreens_ and move the entry u
  // points to.
  AdInfo ad = u->ad;
  Record("loaded", format, unit, &ad);
  FullscreenEvents(format).OnAdLoadedEvent.Invoke(unit, ad);
}

bool AdMediation::IsReady(AdFormat format, const std::string& unit) const {
  const FullscreenUnit* u = FindFullscreen(format, unit);
  return u && u->state == LoadState::Ready;
}

// Uses up the loaded ad and either opens it or reports a display failure. A unit that isn't ready
// gets only a record and no callback, so callers that wait for an event should check readiness
// first.
void AdMediation::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  FullscreenUnit* u = FindFullscreen(format, unit);
  if (!u || u->state != LoadState::Ready) {
    system_.Record("ads", "show_ignored",
                   Json::Object{{"format", AdFormatName(format)}, {"unit", unit}, {"reason", "not ready"}});
    return;
  }
  AdInfo ad = u->ad;
  // Set on the copy, so the placement belongs to this showing alone.
  ad.placement = placement;
  // Done before the failure checks, so a failed display also spends the ad and the unit needs a
  // new load.
  u->state = LoadState::Idle;  // an ad is shown once
  Record("show", format, unit, &ad);
  if (open_) return DisplayFailed(format, unit, {kAlreadyShowing, "Another full-screen ad is showing"}, ad);
  if (system_.Chance(system_.options().displayFailure))
    return DisplayFailed(format, unit, {kDisplayFailed, "The ad failed to display"}, ad);

  const SdkOptions& options = system_.options();
  // The reward is decided when the ad opens, but it is paid only if the countdown runs out. Modes
  // other than Always and Random give none.
  bool willReward =
      format == AdFormat::Rewarded && (options.reward == RewardMode::Always ||
                                       (options.reward == RewardMode::Random && system_.Chance(options.rewardChance)));
  open_ = OpenAd{format, unit, ad, system_.Now(), willReward};
  Record("impression", format, unit, &ad);
  // Both events share one posted step, which fixes their order: displayed first, then revenue.
  system_.Post([this, format, unit, ad] {
    FullscreenEvents(format).OnAdDisplayedEvent.Invoke(unit, ad);
    FullscreenEvents(format).OnAdRevenuePaidEvent.Invoke(unit, ad);
  });
}

void AdMediation::DisplayFailed(AdFormat format, const std::string& unit, AdErrorInfo error, const AdInfo& ad) {
  system_.Record(
      "ads", "display_failed",
      Json::Object{{"format", AdFormatName(format)}, {"unit", unit}, {"code", error.code}, {"message", error.message}});
  system_.Post(
      [this, format, unit, error, ad] { FullscreenEvents(format).OnAdDisplayFailedEvent.Invoke(unit, error, ad); });
}

// An explicit closeAfter wins over everything else. Otherwise a windowed run waits for a close
// request, and a headless run closes rewarded ads just when their countdown ends.
double AdMediation::CloseAfter(AdFormat format) const {
  const SdkOptions& options = system_.options();
  if (options.closeAfter) return *options.closeAfter;
  if (!system_.headless()) return SdkOptions::kNever;
  return format == AdFormat::Rewarded ? options.rewardedSeconds : options.headlessCloseSeconds;
}

void AdMediation::Tick(double now) {
  // Hidden views are skipped, so one whose refresh time has passed reloads on the first Tick after
  // it is shown. The loading flag prevents a second load while one is pending.
  for (ViewUnit& view : views_)
    if (view.shown && !view.loading && now >= view.nextRefresh) LoadView(view);
  if (!open_) return;
  // Must precede the close check: in headless runs both limits can be reached in the same Tick,
  // and the reward has to be settled while open_ still exists.
  FinishCountdown(now);
  if (now - open_->openedAt >= CloseAfter(open_->format)) CloseFullscreen();
}

// Expects open_ to be set. It is called every Tick and again on closing, so countdownOver makes
// sure the reward is granted at most once. With rewardedSeconds at 5 and an ad opened at 10, a
// call at 14.9 does nothing and one at 15 ends the countdown.
void AdMediation::FinishCountdown(double now) {
  if (open_->format != AdFormat::Rewarded || open_->countdownOver) return;
  if (now - open_->openedAt < system_.options().rewardedSeconds) return;
  open_->countdownOver = true;
  if (!open_->willReward) return;
  open_->rewarded = true;
  Record("reward", open_->format, open_->unit, &open_->ad);
  system_.Post([this, unit = open_->unit, ad = open_->ad] {
    Rewarded.OnAdReceivedRewardEvent.Invoke(unit, AdReward{"reward", 1}, ad);
  });
}

bool AdMediation::CloseFullscreen() {
  if (!open_) return false;
  // A countdown that ran out since the last frame still counts, and its reward comes first.
  FinishCountdown(system_.Now());
  OpenAd closing = std::move(*open_);
  // Cleared before the hidden event is posted, so its handler finds no ad open and can show the
  // next one.
  open_.reset();
  system_.Record("ads", "hidden",
                 Json::Object{{"format", AdFormatName(closing.format)},
                              {"unit", closing.unit},
                              {"seconds_open", std::round((system_.Now() - closing.openedAt) * 1000.0) / 1000.0},
                              {"rewarded", closing.rewarded}});
  system_.Post([this, closing] { FullscreenEvents(closing.format).OnAdHiddenEvent.Invoke(closing.unit, closing.ad); });
  return true;
}

void AdMediation::ClickFullscreen() {
  if (!open_) return;
  Record("clicked", open_->format, open_->unit, &open_->ad);
  system_.Post([this, format = open_->format, unit = open_->unit, ad = open_->ad] {
    FullscreenEvents(format).OnAdClickedEvent.Invoke(unit, ad);
  });
}

std::optional<FullscreenView> AdMediation::CurrentFullscreen() const {
  if (!open_) return std::nullopt;
  FullscreenView view;
  view.unit = open_->unit;
  view.format = open_->format;
  view.networkName = open_->ad.networkName;
  view.secondsOpen = system_.Now() - open_->openedAt;
  if (open_->format == AdFormat::Rewarded)
    view.secondsLeft = std::max(0.0, system_.options().rewardedSeconds - view.secondsOpen);
  view.rewardEarned = open_->rewarded;
  return view;
}

// Shared

AdInfo AdMediation::NewAd(AdFormat format, const std::string& unit) {
  // Scales the draw to an index, so 0.5 * 3 = 1.5 picks entry 1. The min keeps a draw of exactly
  // 1.0 inside the table.
  const Network& network = kNetworks[std::min(kNetworks.size() - 1, size_t(system_.Uniform() * kNetworks.size()))];
  ++creatives_;
  AdInfo ad;
  ad.adUnitIdentifier = unit;
  ad.adFormat = AdFormatName(format);
  ad.networkName = network.name;
  // Cycles through 1 to 3. The counter has already been raised, so the first ad gets suffix 2, the
  // second 3 and the third 1.
  ad.networkPlacement = std::string(network.placementPrefix) + std::to_string(1 + creatives_ % 3);
  ad.creativeIdentifier = "creative-" + std::to_string(creatives_);
  ad.revenue = RevenueOf(format);
  return ad;
}

double AdMediation::RevenueOf(AdFormat format) const {
  const AdRevenue& revenue = system_.options().revenue;
  switch (format) {
    case AdFormat::Banner: return revenue.banner;
    case AdFormat::MRec: return revenue.mrec;
    case AdFormat::Interstitial: return revenue.interstitial;
    case AdFormat::Rewarded: return revenue.rewarded;
    case AdFormat::AppOpen: return revenue.appOpen;
  }
  return 0;
}

void AdMediation::Record(std::string_view kind, AdFormat format, const std::string& unit, const AdInfo* ad) {
  Json fields = Json::Object{{"format", AdFormatName(format)}, {"unit", unit}};
  if (ad) {
    fields.Set("network", ad->networkName);
    fields.Set("network_placement", ad->networkPlacement);
    // Revenue is written for impressions alone, so adding it up over the records counts each
    // impression once, although loads and clicks describe the same ad.
    if (kind == "impression") fields.Set("revenue", ad->revenue);
  }
  system_.Record("ads", kind, fields);
}

}  // namespace platform::sdk
