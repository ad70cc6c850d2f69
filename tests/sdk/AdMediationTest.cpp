/*
 * Drives the ad service through simulated time and checks which callbacks arrive, in which order
 * and in which frame. A typical test initialises the SDK, subscribes, asks for a load, runs the
 * engine past the fixture's half-second latency, shows the ad and then compares the recorded
 * calls. Callbacks are delivered while frames run, so a test has to advance the engine before it
 * looks at them. TakeCalls empties the shared list, which lets each later check cover only what
 * happened since the one before.
 */
#include <utility>

#include "SdkFixture.h"
#include "platform/core/Time.h"

using namespace platform::sdk;
using Calls = std::vector<std::string>;

namespace {

class AdMediationTest : public sdk_test::SdkTest {};

TEST_F(AdMediationTest, CallbacksComeInALaterFrameNeverInsideTheCall) {
  // With no latency left, the only delay that remains is the wait for the next frame, which is
  // what this test measures: one frame for the initialisation, another for the load started inside
  // its callback.
  sdk.options().latencyMin = sdk.options().latencyMax = 0;
  Watch(ads.Interstitial, "inter");
  Connection initialized = ads.OnSdkInitializedEvent.Add([&](const SdkConfiguration&) {
    calls.push_back("initialized");
    ads.LoadInterstitial("i");
  });
  ads.InitializeSdk();
  EXPECT_TRUE(calls.empty());
  engine->Frame();
  EXPECT_EQ(TakeCalls(), Calls{"initialized"}) << "a load asked for inside a callback answers in the next frame";
  engine->Frame();
  EXPECT_EQ(TakeCalls(), Calls{"inter loaded i"});
}

TEST_F(AdMediationTest, UnitsDoNotExistBeforeTheSdkIsInitialised) {
  ads.CreateBanner("b", AdPosition::TopCenter);
  ads.ShowBanner("b");
  ads.LoadInterstitial("i");
  // Two seconds is well past the half-second latency, so a request that had merely been queued
  // would have shown up by now.
  engine->RunSeconds(2);
  EXPECT_TRUE(ads.VisibleBanners().empty());
  EXPECT_FALSE(ads.IsInterstitialReady("i"));
  EXPECT_EQ(sdk.journal().Entries("ads", "load_ignored").size(), 1u);
}

TEST_F(AdMediationTest, BannersShowAtTheirAnchorOnceLoadedAndUnknownUnitsAreIgnored) {
  InitializeAds();
  std::vector<std::string> revenue;
  Connection paid =
      ads.Banner.OnAdRevenuePaidEvent.Add([&](const std::string& unit, const AdInfo&) { revenue.push_back(unit); });
  ads.ShowBanner("nobody");
  ads.HideMRec("nobody");
  ads.CreateBanner("menu", AdPosition::BottomCenter);
  ads.CreateMRec("rect", AdPosition::TopRight);
  ads.SetBannerBackgroundColor("menu", AdColor{0, 0, 0, 0});
  // Showing before the load has finished is remembered: both views appear after the next second
  // without another Show call.
  ads.ShowBanner("menu");
  ads.ShowMRec("rect");
  EXPECT_TRUE(ads.VisibleBanners().empty()) << "nothing to show before the first ad has loaded";
  engine->RunSeconds(1);
  std::vector<BannerView> visible = ads.VisibleBanners();
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[0].unit, "menu");
  EXPECT_EQ(visible[0].position, AdPosition::BottomCenter);
  EXPECT_EQ(visible[0].background.a, 0.0f);
  EXPECT_EQ(visible[1].format, AdFormat::MRec);
  EXPECT_EQ(visible[1].width, 300);
  // Both views have been shown by now, but the listener sits on the Banner callbacks alone, so the
  // rect unit must not appear here.
  EXPECT_EQ(revenue, Calls{"menu"}) << "MREC revenue goes to its own callbacks";

  ads.HideBanner("menu");
  ads.ShowBanner("menu");
  engine->RunSeconds(1);
  EXPECT_EQ(revenue.size(), 1u) << "showing the same ad again is not a new impression";
  // Long enough for one refresh and too short for two; a change to the refresh interval can upset
  // the count below.
  engine->RunSeconds(31);
  EXPECT_EQ(revenue.size(), 2u) << "a shown banner refreshes and its new ad is paid";
}

TEST_F(AdMediationTest, TappedBannerReportsClickedExpandedThenCollapsed) {
  InitializeAds();
  std::vector<std::string> seen;
  // The returned callback copies the what pointer, since it runs long after note has returned; the
  // pointer stays valid because the callers pass string literals.
  auto note = [&](const char* what) {
    return [&seen, what](const std::string& unit, const AdInfo&) { seen.push_back(std::string(what) + " " + unit); };
  };
  connections.push_back(ads.MRec.OnAdClickedEvent.Add(note("clicked")));
  connections.push_back(ads.MRec.OnAdExpandedEvent.Add(note("expanded")));
  connections.push_back(ads.MRec.OnAdCollapsedEvent.Add(note("collapsed")));
  ads.CreateMRec("rect", AdPosition::Centered);
  ads.ClickBanner("rect");  // not shown yet: nothing to tap
  ads.ShowMRec("rect");
  engine->RunSeconds(1);
  ads.ClickBanner("rect");
  engine->Frame();
  // Comparing the whole list also proves that the tap made before showing left no event behind.
  // The collapse is missing here because it follows later, within the next 1.1 seconds.
  EXPECT_EQ(seen, (std::vector<std::string>{"clicked rect", "expanded rect"}));
  engine->RunSeconds(1.1);
  EXPECT_EQ(seen.back(), "collapsed rect");
}

TEST_F(AdMediationTest, FullscreenAdStaysOpenUntilClosedEvenWhileTheGameIsPaused) {
  InitializeAds();
  Watch(ads.Interstitial, "inter");
  ads.LoadInterstitial("i");
  ads.LoadInterstitial("i");
  engine->RunSeconds(1);
  ASSERT_TRUE(ads.IsInterstitialReady("i"));
  EXPECT_EQ(TakeCalls(), Calls{"inter loaded i"}) << "a second load while one is under way does nothing";

  ads.ShowInterstitial("i");
  EXPECT_FALSE(ads.IsInterstitialReady("i")) << "an ad shows once";
  // Scaled game time now stands still, yet secondsOpen has to reach about 60, so the ad's clock
  // must not depend on the time scale.
  platform::Time::SetTimeScale(0);
  engine->RunSeconds(60);
  ASSERT_TRUE(ads.IsFullscreenOpen());
  EXPECT_EQ(ads.CurrentFullscreen()->format, AdFormat::Interstitial);
  EXPECT_NEAR(ads.CurrentFullscreen()->secondsOpen, 60, 0.05);
  EXPECT_EQ(TakeCalls(), (Calls{"inter displayed i", "inter revenue i"}));

  ads.ClickFullscreen();
  // The first call closes the ad and returns true; the second finds nothing open and returns
  // false. Only one hidden event may result.
  EXPECT_TRUE(ads.CloseFullscreen());
  EXPECT_FALSE(ads.CloseFullscreen());
  engine->Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"inter clicked i", "inter hidden i"}));
}

TEST_F(AdMediationTest, LoadsFailWithoutFillOrNetwork) {
  InitializeAds();
  Watch(ads.Interstitial, "inter");
  sdk.options().fill = 0;
  ads.LoadInterstitial("i");
  engine->RunSeconds(1);
  engine->app().OverrideReachability(false);
  // Fill goes back to 1 so that the second failure can come only from the missing network. The two
  // codes, 204 and -1009, tell the causes apart.
  sdk.options().fill = 1;
  ads.LoadInterstitial("i");
  engine->RunSeconds(1);
  EXPECT_EQ(TakeCalls(), (Calls{"inter load failed i 204", "inter load failed i -1009"}));
  EXPECT_FALSE(ads.IsInterstitialReady("i"));
}

TEST_F(AdMediationTest, DisplayFailuresConsumeTheAdAndReportIt) {
  InitializeAds();
  Watch(ads.Interstitial, "inter");
  Watch(ads.AppOpen, "open");
  ads.LoadInterstitial("i");
  ads.LoadAppOpenAd("o");
  engine->RunSeconds(1);
  TakeCalls();

  // The app-open ad is shown first and takes the single full-screen place, so the interstitial's
  // show has to fail although its ad was loaded.
  ads.ShowAppOpenAd("o");
  ads.ShowInterstitial("i");
  engine->Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"open displayed o", "open revenue o", "inter display failed i"}))
      << "one full-screen ad at a time";
  // Frees the full-screen place; otherwise the next show would fail for that reason and the
  // displayFailure option would go untested. The TakeCalls after the reload discards the hidden
  // event this causes.
  ads.CloseFullscreen();

  sdk.options().displayFailure = 1;
  ads.LoadAppOpenAd("o");
  engine->RunSeconds(1);
  TakeCalls();
  ads.ShowAppOpenAd("o");
  engine->Frame();
  EXPECT_EQ(TakeCalls(), Calls{"open display failed o"});
  EXPECT_FALSE(ads.IsFullscreenOpen());
  EXPECT_FALSE(ads.IsAppOpenAdReady("o"));
}

class RewardedTest : public AdMediationTest {
 protected:
  void SetUp() override {
    InitializeAds();
    Watch(ads.Rewarded, "rewarded");
    // Watch does not subscribe to the reward event. Writing it into the same calls list lets a
    // test check its order against the hidden event.
    rewardConnection =
        ads.Rewarded.OnAdReceivedRewardEvent.Add([this](const std::string& unit, const AdReward&, const AdInfo&) {
          calls.push_back("rewarded reward " + unit);
        });
  }
  // Leaves a video open with its countdown just started and the list emptied, so the loaded,
  // displayed and revenue calls don't show up in the tests' comparisons.
  void ShowVideo() {
    ads.LoadRewardedAd("r");
    engine->RunSeconds(1);
    ads.ShowRewardedAd("r");
    engine->Frame();
    TakeCalls();
  }
  Connection rewardConnection;
};

TEST_F(RewardedTest, WatchedToTheEndRewardsBeforeItIsHidden) {
  ShowVideo();
  // The countdown is 15 seconds: after 10 there are 5 left and no reward yet, and the next 5
  // complete it.
  engine->RunSeconds(10);
  EXPECT_NEAR(ads.CurrentFullscreen()->secondsLeft, 5, 0.05);
  EXPECT_FALSE(ads.CurrentFullscreen()->rewardEarned);
  engine->RunSeconds(5);
  ads.CloseFullscreen();
  engine->Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"rewarded reward r", "rewarded hidden r"}));
}

TEST_F(RewardedTest, ClosedEarlyOrNeverRewardingItOnlyHides) {
  ShowVideo();
  // One second short of the 15 needed. The two seconds after closing carry the clock past 15, so a
  // reward that still came late would be caught.
  engine->RunSeconds(14);
  ads.CloseFullscreen();
  engine->RunSeconds(2);
  EXPECT_EQ(TakeCalls(), Calls{"rewarded hidden r"});

  sdk.options().reward = RewardMode::Never;
  ShowVideo();
  engine->RunSeconds(20);
  // The countdown stops at 0 instead of going negative, and with RewardMode::Never reaching the
  // end earns nothing.
  EXPECT_EQ(ads.CurrentFullscreen()->secondsLeft, 0);
  ads.CloseFullscreen();
  engine->Frame();
  EXPECT_EQ(TakeCalls(), Calls{"rewarded hidden r"});
}

TEST_F(RewardedTest, HeadlessAutoCloseEndsVideosAfterTheirCountdownAndOthersSooner) {
  // Clears the fixture's kNever, so the service applies its own closing times: a video ends after
  // its 15 seconds, an interstitial between 2.9 and 3.1.
  sdk.options().closeAfter.reset();
  ShowVideo();
  engine->RunSeconds(15.1);
  EXPECT_FALSE(ads.IsFullscreenOpen());
  EXPECT_EQ(TakeCalls(), (Calls{"rewarded reward r", "rewarded hidden r"}));

  ads.LoadInterstitial("i");
  engine->RunSeconds(1);
  ads.ShowInterstitial("i");
  engine->RunSeconds(2.9);
  EXPECT_TRUE(ads.IsFullscreenOpen());
  engine->RunSeconds(0.2);
  EXPECT_FALSE(ads.IsFullscreenOpen());
}

TEST_F(AdMediationTest, TheSameSeedGivesTheSameOutcomes) {
  // Each call builds its own engine without stored preferences, so two runs share nothing but the
  // seed. That seed is set before InitializeSdk, ahead of the first request.
  auto outcomes = [](uint64_t seed) {
    platform::EngineOptions options;
    options.persistentPrefs = options.fileLog = options.consoleLog = false;
    options.online = true;
    platform::Engine other(options);
    SdkSystem& s = other.System<SdkSystem>();
    s.options().seed = seed;
    s.options().fill = 0.5;
    s.ads().InitializeSdk();
    other.RunSeconds(2);
    std::string results;
    // Adds the first letter of the network to the plus sign, so the comparison covers which
    // network filled the load as well as whether one did.
    Connection loaded = s.ads().Interstitial.OnAdLoadedEvent.Add(
        [&](const std::string&, const AdInfo& ad) { results += "+" + ad.networkName.substr(0, 1); });
    Connection failed =
        s.ads().Interstitial.OnAdLoadFailedEvent.Add([&](const std::string&, const AdErrorInfo&) { results += "-"; });
    for (int i = 0; i < 12; ++i) {
      s.ads().LoadInterstitial("i");
      other.RunSeconds(2);
      if (s.ads().IsInterstitialReady("i")) s.ads().ShowInterstitial("i");
      s.ads().CloseFullscreen();
    }
    return results;
  };
  std::string first = outcomes(7);
  EXPECT_EQ(first, outcomes(7));
  // Guards against an empty or one-sided string, which would match itself without showing that the
  // outcomes vary.
  EXPECT_NE(first.find('-'), std::string::npos);
  EXPECT_NE(first.find('+'), std::string::npos);
}

TEST_F(AdMediationTest, JournalHasEveryShowingAndImpression) {
  InitializeAds();
  sdk.options().revenue.interstitial = 0.0125;
  ads.LoadInterstitial("i");
  engine->RunSeconds(1);
  ads.ShowInterstitial("i", "level_end");
  ads.CloseFullscreen();
  // No frame has run since the show and the close, so the journal is written during those calls
  // and does not wait for the callbacks.
  std::vector<Json> impressions = sdk.journal().Entries("ads", "impression");
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].Find("unit")->AsString(), "i");
  EXPECT_EQ(impressions[0].Find("format")->AsString(), "Interstitial");
  EXPECT_EQ(impressions[0].Find("revenue")->AsNumber(), 0.0125);
  EXPECT_EQ(sdk.journal().Entries("ads", "show").size(), 1u);
  EXPECT_EQ(sdk.journal().Entries("ads", "hidden").size(), 1u);
  EXPECT_EQ(sdk.journal().Entries("ads", "initialize").size(), 1u);
}

}  // namespace
