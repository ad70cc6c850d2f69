/*
 * Drives ad and analytics start-up through services.integration and checks what reaches the SDKs.
 * The tests begin with the start scene loaded by SetUp, change SDK options or ids where they need
 * to, start up, show ads through the facade and let engine time pass. Results are read back from
 * the SDK journal, the analytics events, the attribution records and the log, so one impression
 * can be followed from the ad to both of its reports.
 */
#include <cmath>

#include "AdsFixture.h"

using namespace platform::sdk;

namespace {

class IntegrationTest : public ads_test::AdsTest {
 protected:
  void SetUp() override { LoadStart(); }

  // Seconds from each failed load of `unit` to the load that follows it.
  std::vector<double> RetryDelays(const std::string& unit) {
    // Pairs the journal entries of one unit: a load_failed stores its time, and the next load
    // turns it into a delay. A negative failedAt means that no failure is waiting, so a first
    // load, or one after a success, adds nothing.
    std::vector<double> delays;
    double failedAt = -1;
    for (const std::string& line : sdk.journal().lines()) {
      std::string error;
      std::optional<Json> entry = Json::Parse(line, error);
      if (!entry || entry->Find("service")->AsString() != "ads" || !entry->Find("unit") ||
          entry->Find("unit")->AsString() != unit)
        continue;
      const std::string& kind = entry->Find("kind")->AsString();
      double t = entry->Find("t")->AsNumber();
      if (kind == "load_failed") failedAt = t;
      if (kind == "load" && failedAt >= 0) {
        // Rounded to a tenth of a second, so that small offsets from frame steps do not spoil the
        // exact comparison with whole seconds.
        delays.push_back(std::round((t - failedAt) * 10) / 10);
        failedAt = -1;
      }
    }
    return delays;
  }

  // "ad_impression" events and attribution records for `unit`.
  std::vector<LoggedEvent> ImpressionEvents(const std::string& unit) {
    // The unit is read by position, so index 2 must stay ad_unit_name; std::get throws if that
    // value is not a string.
    std::vector<LoggedEvent> found;
    for (const LoggedEvent& e : sdk.analytics().events())
      if (e.name == "ad_impression" && std::get<std::string>(e.parameters[2].value) == unit) found.push_back(e);
    return found;
  }
  std::vector<ImpressionRecord> Records(int adType) {
    std::vector<ImpressionRecord> found;
    for (const ImpressionRecord& r : sdk.attribution().impressions())
      if (r.adType == adType) found.push_back(r);
    return found;
  }
};

TEST_F(IntegrationTest, OfflineStartUpDoesNothingUntilStartedAgainOnline) {
  engine->app().OverrideReachability(false);
  services.integration->Init();
  engine->RunSeconds(5);
  // An empty journal is stricter than an unfinished start-up: no SDK call was recorded at all.
  EXPECT_TRUE(sdk.journal().lines().empty());
  EXPECT_FALSE(mediation.IsInitialized());
  EXPECT_FALSE(services.analytics->isFirebaseInitialized);

  engine->app().OverrideReachability(true);
  services.integration->Init();
  engine->RunSeconds(5);
  EXPECT_TRUE(Logged("Start called"));
  EXPECT_TRUE(Logged("Start finished"));
  EXPECT_TRUE(mediation.IsInitialized());
  EXPECT_TRUE(services.analytics->isFirebaseInitialized);
  EXPECT_TRUE(facade().firebaseLoaded);
}

TEST_F(IntegrationTest, FailedLoadsRetryWithTheBackOffPerFormat) {
  sdk.options().fill = 0;
  services.integration->Init();
  // The seven delays add up to 190 s and lie between eight loads, which get 1.5 s each. The eighth
  // failure starts another 64 s wait that is still pending when the run ends, so it adds no eighth
  // delay.
  engine->RunSeconds(3 + 0.5 + 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1.5 * 8);
  const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
  EXPECT_EQ(RetryDelays(ids().Applovin_Intertial_adUnitId), expected);
  EXPECT_EQ(RetryDelays(ids().Applovin_Rewarded_adUnitId), expected);

  sdk.options().fill = 1;
  // Outlasts the 64 s wait still pending, so the retry has run and now finds an ad.
  engine->RunSeconds(65);
  ASSERT_TRUE(mediation.IsInterstitialReady(ids().Applovin_Intertial_adUnitId));
  // Fill drops to zero before the loaded ad is used up, so the load that follows its closing fails
  // and the next delay shows where the back-off restarts.
  sdk.options().fill = 0;
  mediation.ShowInterstitial(ids().Applovin_Intertial_adUnitId);
  mediation.CloseFullscreen();
  engine->RunSeconds(3);
  EXPECT_EQ(RetryDelays(ids().Applovin_Intertial_adUnitId).back(), 2) << "a success resets the back-off";
}

TEST_F(IntegrationTest, OneInterstitialImpressionGivesOneEventAndOneRecord) {
  sdk.options().revenue.interstitial = 0.0125;
  StartAds();
  facade().Applovin_Show_Intertial_Ad();
  engine->Frame();
  std::vector<LoggedEvent> events = ImpressionEvents(ids().Applovin_Intertial_adUnitId);
  ASSERT_EQ(events.size(), 1u);
  const std::vector<Parameter> expected{{"ad_platform", "AppLovin"},
                                        {"ad_source", mediation.CurrentFullscreen()->networkName},
                                        {"ad_unit_name", ids().Applovin_Intertial_adUnitId},
                                        {"ad_format", "Interstitial"},
                                        {"value", 0.0125},
                                        {"currency", "USD"}};
  EXPECT_EQ(events[0].parameters, expected);
  std::vector<ImpressionRecord> records = Records(3);
  ASSERT_EQ(records.size(), 1u);
  // 0.0125 USD for one impression times 1000 gives 12.5, the revenue per thousand.
  EXPECT_EQ(records[0].ecpm, 12.5);
  EXPECT_EQ(records[0].mediationPlatform, "MAX");
  EXPECT_EQ(records[0].currency, "USD");
  EXPECT_TRUE(records[0].rendered);
  EXPECT_FALSE(records[0].adNetworkAppId);
  EXPECT_EQ(records[0].adNetwork, std::get<std::string>(events[0].parameters[1].value));
  EXPECT_TRUE(Logged("Intertial is working fine here and Firebase event"));
}

TEST_F(IntegrationTest, EachBannerUnitReportsOnlyItsOwnImpressionsEvenAfterARepeatedStartUp) {
  StartAds();
  services.integration->Init();  // as the gate does after a drop while analytics was not up
  engine->RunSeconds(5);
  // A second registration of the banner callbacks would make these counts 2 and would also double
  // the impression reports below.
  EXPECT_EQ(LogCount("I have a MainMenuBanner Ad"), 1);
  EXPECT_EQ(LogCount("I have a GameplayBanner Ad"), 1);

  facade().Applovin_Show_GamePlay_Banner_Ad();
  facade().Applovin_Show_MREC_Ad();
  engine->Frame();
  EXPECT_EQ(ImpressionEvents(ids().Applovin_GamePlay_Banner_adUnitId).size(), 1u);
  EXPECT_EQ(ImpressionEvents(ids().Applovin_MainMenu_Banner_adUnitId).size(), 0u);
  EXPECT_EQ(ImpressionEvents(ids().Applovin_Mrec_adUnitId).size(), 1u);
  // The banner and the MREC are recorded under different codes, one record under each of 5 and 10.
  EXPECT_EQ(Records(5).size(), 1u);
  EXPECT_EQ(Records(10).size(), 1u);
  EXPECT_EQ(sdk.journal().Entries("ads", "create").size(), 3u) << "one set of units";
  EXPECT_EQ(sdk.journal().Entries("attribution", "initialize").size(), 2u) << "the services themselves start again";
}

TEST_F(IntegrationTest, ImpressionCodesPerFormat) {
  StartAds();
  facade().Applovin_Show_AppOpen_Ad();
  mediation.CloseFullscreen();
  facade().Applovin_Show_Rewarded_Ad([] {});
  engine->Frame();
  EXPECT_EQ(Records(2).size(), 1u);
  EXPECT_EQ(Records(1).size(), 1u);
}

TEST_F(IntegrationTest, BannersGetATransparentBackgroundAtTheFacadesAnchors) {
  facade().ApplovinBannerPositions = AdPosition::TopLeft;
  facade().ApplovinMRECPositions = AdPosition::CenterRight;
  StartAds();
  facade().Applovin_Show_MainMenu_Banner_Ad();
  facade().Applovin_Show_MREC_Ad();
  std::vector<BannerView> views = mediation.VisibleBanners();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].position, AdPosition::TopLeft);
  EXPECT_EQ(views[0].background.a, 0.0f);
  EXPECT_EQ(views[1].position, AdPosition::CenterRight);
}

TEST_F(IntegrationTest, AttributionFailureIsLoggedAndAdsStartAnyway) {
  // Nine characters with hyphens break both the length and the hexadecimal rule. The key has to be
  // replaced before StartAds for start-up to see it.
  ids().Attribution_AppKey = "not-a-key";
  StartAds();
  EXPECT_TRUE(Logged("the attribution application key must be 16 lowercase hexadecimal characters"));
  EXPECT_FALSE(Logged("Start finished"));
  EXPECT_TRUE(mediation.IsInitialized());
}

}  // namespace
