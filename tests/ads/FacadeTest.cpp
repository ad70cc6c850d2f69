/*
 * Drives the ads façade against the simulated mediation SDK and checks which units are visible,
 * which fullscreen ad is open and what was logged. The fixture loads the start scene and starts
 * the ads, so tests begin with ads loaded; one class at the end skips the start to cover calls
 * made too early. Simulated time moves only through Frame and RunSeconds, and closing a fullscreen
 * ad needs a frame before its effects are checked. A further second then lets the next ad load.
 */
#include "AdsFixture.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"

using namespace platform::sdk;
using Units = std::vector<std::string>;

namespace {

class FacadeTest : public ads_test::AdsTest {
 protected:
  void SetUp() override {
    LoadStart();
    StartAds();
  }
  // Every suppressible format, each shown through the façade.
  void ShowEverything() {
    facade().Applovin_Show_MainMenu_Banner_Ad();
    facade().Applovin_Show_MREC_Ad();
    facade().Applovin_Show_Intertial_Ad();
  }
  // Searches the active scene by name, so it sees the panel only once the façade has put an
  // instance there.
  bool NoVideoPanelExists() const { return engine->scenes().GetActiveScene().Find("NoVideo") != nullptr; }
};

// Both stored forms count: the int of the purchase buttons and the string of the menu's other
// remove-ads handler.
TEST_F(FacadeTest, RemovedAdsInEitherFormStopEveryShowButRewardedVideosWhileHidesStillWork) {
  for (const auto& [name, store] : ads_test::kRemovedAdsForms) {
    SCOPED_TRACE(name);
    // Turns ads back on for the round. Otherwise the form stored by the previous round would block
    // the two shows that the next assertion depends on.
    platform::PlayerPrefs::SetInt("RemoveAds", 0);
    facade().Applovin_Show_GamePlay_Banner_Ad();
    facade().Applovin_Show_MREC_Ad();
    engine->Frame();
    // One banner and the MREC make two.
    ASSERT_EQ(VisibleUnits().size(), 2u);

    // Ads are removed while both units are still up, so the hides below are proven to work in that
    // state.
    store();
    facade().Applovin_Hide_GamePlay_Banner_Ad();
    facade().Applovin_Hide_MREC_Ad();
    EXPECT_TRUE(VisibleUnits().empty());
    ShowEverything();
    facade().Applovin_Show_GamePlay_Banner_Ad();
    facade().Applovin_Show_AppOpen_Ad();
    engine->RunSeconds(1);
    EXPECT_TRUE(VisibleUnits().empty());
    EXPECT_FALSE(mediation.IsFullscreenOpen());

    // Rewarded videos are exempt from the setting and must still open.
    facade().Applovin_Show_Rewarded_Ad([] {});
    EXPECT_TRUE(FullscreenOpen(AdFormat::Rewarded));
    mediation.CloseFullscreen();
    engine->RunSeconds(1);  // the next video loads
  }
}

// The string form is judged by its value: a stored "false" must not count as removed ads just
// because the key exists.
TEST_F(FacadeTest, TheStringFalseLeavesTheFacadeShowing) {
  platform::PlayerPrefs::SetString("RemoveAds", "false");
  ShowEverything();
  EXPECT_EQ(VisibleUnits(), (Units{ids().Applovin_MainMenu_Banner_adUnitId, ids().Applovin_Mrec_adUnitId}));
  EXPECT_TRUE(FullscreenOpen(AdFormat::Interstitial));
}

TEST_F(FacadeTest, OneBannerAtATime) {
  const std::string menu = ids().Applovin_MainMenu_Banner_adUnitId;
  const std::string play = ids().Applovin_GamePlay_Banner_adUnitId;
  // The order play, menu, play covers the replacement in both directions, with no hide call in
  // between.
  facade().Applovin_Show_GamePlay_Banner_Ad();
  EXPECT_EQ(VisibleUnits(), Units{play});
  facade().Applovin_Show_MainMenu_Banner_Ad();
  EXPECT_EQ(VisibleUnits(), Units{menu});
  facade().Applovin_Show_GamePlay_Banner_Ad();
  EXPECT_EQ(VisibleUnits(), Units{play});
}

TEST_F(FacadeTest, RewardedVideoWithNoneReadyDropsItsCallbackWithoutAPanel) {
  int first = 0, second = 0;
  // Uses up the one loaded video, so that the next request finds none ready.
  facade().Applovin_Show_Rewarded_Ad([] {});
  mediation.CloseFullscreen();
  engine->Frame();  // that video is spent and the next one is loading
  facade().Applovin_Show_Rewarded_Ad([&] { ++first; });
  EXPECT_FALSE(mediation.IsFullscreenOpen());
  engine->RunSeconds(1);
  EXPECT_FALSE(NoVideoPanelExists());

  // A later showing that does earn its reward. Had the façade kept the dropped callback, `first`
  // would be raised here as well.
  facade().Applovin_Show_Rewarded_Ad([&] { ++second; });
  engine->RunSeconds(15.5);
  mediation.CloseFullscreen();
  engine->Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(FacadeTest, RewardedVideoRewardsOnceAndTheNextShowingStartsUnrewarded) {
  int rewards = 0;
  facade().Applovin_Show_Rewarded_Ad([&] { ++rewards; });
  // 15.5 seconds is long enough to earn the reward, while the 5 seconds used further down are not.
  engine->RunSeconds(15.5);
  mediation.CloseFullscreen();
  engine->Frame();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(
      InOrder({"Used Gets a Reward", "I have Some Reward Due to Applovin RewardedIntertial AD", "Ad has been Closed"}));
  EXPECT_FALSE(Logged("Ad has been Skipped"));

  // Gives the next video time to load; without it the second request would find none ready.
  engine->RunSeconds(1);
  facade().Applovin_Show_Rewarded_Ad([&] { ++rewards; });
  engine->RunSeconds(5);
  mediation.CloseFullscreen();
  engine->Frame();
  // The count stays at 1 from the first showing, so a reward flag left over from that showing
  // would be caught here as a second reward.
  EXPECT_EQ(rewards, 1) << "a video closed early is skipped";
  EXPECT_TRUE(InOrder({"Skipped an Applovin Rewarded AD", "Ad has been Skipped"}));
  engine->RunSeconds(1);
  EXPECT_TRUE(mediation.IsRewardedAdReady(ids().Applovin_Rewarded_adUnitId)) << "each end loads the next video";
}

TEST_F(FacadeTest, RewardedVideoThatFailsToDisplayShowsTheNoVideoPanelAndReloads) {
  // Makes the display itself fail, which is a different path from having no video ready: this one
  // brings up the panel, the other stays silent.
  sdk.options().displayFailure = 1;
  int rewards = 0;
  facade().Applovin_Show_Rewarded_Ad([&] { ++rewards; });
  engine->Frame();
  EXPECT_TRUE(NoVideoPanelExists());
  EXPECT_EQ(rewards, 0);
  engine->RunSeconds(1);
  EXPECT_TRUE(mediation.IsRewardedAdReady(ids().Applovin_Rewarded_adUnitId));
}

TEST_F(FacadeTest, MissingNoVideoPrefabIsLoggedNotRaised) {
  // With no prefabs registered, the panel has nothing to be instantiated from when the display
  // fails.
  platform::Prefabs::Clear();
  sdk.options().displayFailure = 1;
  facade().Applovin_Show_Rewarded_Ad([] {});
  engine->Frame();
  EXPECT_TRUE(Logged("ArgumentException: The Object you want to instantiate is null."));
}

TEST_F(FacadeTest, OperationsWithoutAnIntegrationAreLoggedNotRaised) {
  facade().VerrowAdManager.Reset();
  // Cleared so that only the operations below are counted.
  platform::CurrentLog().ClearCapture();
  ShowEverything();
  facade().Applovin_Hide_MREC_Ad();
  facade().Applovin_Show_Rewarded_Ad([] {});
  const std::string text =
      "NullReferenceException: a reference to game::Duskling_VerrowAdManager is not set or its object was destroyed";
  // Three shows from ShowEverything, one hide and one rewarded request give five lines.
  EXPECT_EQ(LogCount(text), 5) << "each operation logs the exception's own text and returns";
}

TEST_F(FacadeTest, DismissedAppOpenAdBringsBackTheMenuBannerAndMrecAndLoadsTheNext) {
  // The gameplay banner goes up first to show that dismissal brings the menu banner and not
  // whichever banner was up before.
  facade().Applovin_Show_GamePlay_Banner_Ad();
  facade().Applovin_Show_AppOpen_Ad();
  EXPECT_TRUE(FullscreenOpen(AdFormat::AppOpen));
  EXPECT_TRUE(VisibleUnits().empty()) << "banners and the MREC wait behind the app-open ad";
  mediation.CloseFullscreen();
  engine->Frame();
  EXPECT_EQ(VisibleUnits(), (Units{ids().Applovin_MainMenu_Banner_adUnitId, ids().Applovin_Mrec_adUnitId}));
  engine->RunSeconds(1);
  EXPECT_TRUE(mediation.IsAppOpenAdReady(ids().AppOpen_adUnitId));
}

TEST_F(FacadeTest, AppOpenAdNotReadyFallsBackToTheMenuBannerAndMrec) {
  // Spends the loaded app-open ad. The next steps then put up the other banner and hide the MREC,
  // so the fallback has to change both.
  facade().Applovin_Show_AppOpen_Ad();
  mediation.CloseFullscreen();
  engine->Frame();
  facade().Applovin_Show_GamePlay_Banner_Ad();
  facade().Applovin_Hide_MREC_Ad();
  facade().Applovin_Show_AppOpen_Ad();  // the next one is still loading
  EXPECT_FALSE(mediation.IsFullscreenOpen());
  EXPECT_EQ(VisibleUnits(), (Units{ids().Applovin_MainMenu_Banner_adUnitId, ids().Applovin_Mrec_adUnitId}));
}

TEST_F(FacadeTest, LoadNextSceneWaitsSevenOrTwoSecondsOfGameTimeAcrossLoads) {
  // Registration order matters, since the test expects "Next" at build index 1. The second round
  // starts from "Other" and still expects index 1, so the target does not depend on the scene the
  // wait began in.
  engine->scenes().Register("Next", [](platform::Scene& s) { s.CreateObject("marker"); });
  engine->scenes().Register("Other", [](platform::Scene& s) { s.CreateObject("marker"); });
  for (bool addWait : {true, false}) {
    facade().LoadNextScene(addWait);
    double wait = addWait ? 7 : 2;
    // Checks just before and just after the wait: 6.9 and 7.1 seconds with the long one, 1.9 and
    // 2.1 with the short one.
    engine->RunSeconds(wait - 0.1);
    EXPECT_NE(engine->scenes().GetActiveScene().buildIndex(), 1) << addWait;
    engine->RunSeconds(0.2);
    EXPECT_EQ(engine->scenes().GetActiveScene().buildIndex(), 1) << addWait;
    // Leaves index 1 again; otherwise the "not yet" check of the second round would fail at once.
    engine->scenes().LoadScene("Other");
    engine->Frame();
  }
}

// Has no SetUp of its own that starts the ads, so the unit ids have not been set up when the
// façade is called.
class FacadeBeforeStartUpTest : public ads_test::AdsTest {};

TEST_F(FacadeBeforeStartUpTest, EveryOperationIsHarmlessBeforeTheUnitsExist) {
  LoadStart();
  platform::CurrentLog().ClearCapture();
  facade().Applovin_Show_MainMenu_Banner_Ad();
  facade().Applovin_Hide_GamePlay_Banner_Ad();
  facade().Applovin_Show_MREC_Ad();
  facade().Applovin_Show_Intertial_Ad();
  facade().Applovin_Show_AppOpen_Ad();
  facade().Applovin_Show_Rewarded_Ad([] {});
  // Time is run on so that a delayed effect of these calls would also show up as a log line or an
  // ad.
  engine->RunSeconds(2);
  EXPECT_TRUE(platform::CurrentLog().lines().empty());
  EXPECT_TRUE(VisibleUnits().empty());
  EXPECT_FALSE(mediation.IsFullscreenOpen());
}

}  // namespace
