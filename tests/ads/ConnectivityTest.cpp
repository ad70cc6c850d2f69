/*
 * Tests how the connectivity gate decides when ads and analytics start and when the no-connection
 * panel appears, and also covers the quality optimiser and the rotation component. The gate tests
 * load the start scene with simulated reachability, advance engine time past chosen checks, then
 * look at the panel's objects, the log and the recorded analytics events. "Initialized called" in
 * the log serves as the count of start-ups. Because checks come every three seconds, the run
 * lengths matter: changing one can move a drop onto or off a check.
 */
#include "AdsFixture.h"
#include "ads/Duskling_InternetChecker.h"
#include "ads/Duskling_Optimizer.h"
#include "ads/Duskling_Rotate.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using platform::GameObject;
using platform::Scene;

namespace {

class ConnectivityTest : public ads_test::AdsTest {
 protected:
  // Consent is given up front because the start-up waits for it. The one test about missing
  // consent deletes the key again before calling Start.
  ConnectivityTest() { platform::PlayerPrefs::SetInt("Privacy Policy Accepted", 1); }
  void Start(bool online) {
    // Has to be set before the scene loads, since the gate's first check comes at time 0.
    engine->app().OverrideReachability(online);
    LoadStart([this](Scene& scene) { gate = game::BuildInternetChecker(scene); });
    engine->Frame();  // the gate's start step
  }
  void SetOnline(bool online) { engine->app().OverrideReachability(online); }
  // Checks run at 0, 3, 6, 9, 12 s: offline from 7.5 to 9.5 s spans the one at 9.
  void ShortDrop() {
    // Time runs to 7.5, then 9.5, then 13.5 s, so the check at 9 fails and the one at 12 succeeds:
    // exactly one failure in a row.
    engine->RunSeconds(7.5);
    SetOnline(false);
    engine->RunSeconds(2);
    SetOnline(true);
    engine->RunSeconds(4);
  }
  // The result of Find is dereferenced unchecked, so the name must exist in the active scene,
  // whether the object is shown or hidden.
  GameObject& Object(const char* name) { return *engine->scenes().GetActiveScene().Find(name); }
  bool Shown(const char* name) { return Object(name).activeSelf(); }
  size_t NoInternetEvents() const {
    size_t count = 0;
    // Each comparison adds 0 or 1, which makes this a count of matching events.
    for (const auto& e : sdk.analytics().events()) count += e.name == "NoInternet_Screen_Event";
    return count;
  }

  platform::Ref<game::Duskling_InternetChecker> gate;
};

TEST_F(ConnectivityTest, OnlineAtStartStartsAdsAndAnalyticsOnce) {
  Start(true);
  EXPECT_EQ(LogCount("Initialized called"), 1);
  EXPECT_FALSE(Shown("NoInternetPanel"));
  EXPECT_TRUE(facade().isInternetAvailable);
  // Several more checks succeed in this time, and none of them may start the services again.
  engine->RunSeconds(10);
  EXPECT_EQ(LogCount("Initialized called"), 1);
  EXPECT_TRUE(facade().firebaseLoaded);
  EXPECT_EQ(NoInternetEvents(), 0u);
}

TEST_F(ConnectivityTest, NothingStartsOrIsCollectedUntilThePrivacyPolicyIsAccepted) {
  platform::PlayerPrefs::DeleteKey("Privacy Policy Accepted");
  Start(true);
  // Long enough for several successful checks: the gate knows it is online and still holds
  // everything back.
  engine->RunSeconds(20);
  EXPECT_EQ(LogCount("Initialized called"), 0);
  EXPECT_TRUE(facade().isInternetAvailable);
  EXPECT_FALSE(facade().firebaseLoaded);
  const auto& sent = sdk.journal().lines();
  // The streamed message is evaluated only when the expectation fails, which is when the list has
  // a first line to show.
  EXPECT_TRUE(sent.empty()) << sent.front();

  platform::PlayerPrefs::SetInt("Privacy Policy Accepted", 1);
  // A single frame is enough, so acceptance takes effect without waiting for the next three-second
  // check.
  engine->Frame();
  EXPECT_EQ(LogCount("Initialized called"), 1);
  engine->RunSeconds(10);
  EXPECT_TRUE(facade().firebaseLoaded);
  EXPECT_EQ(LogCount("Initialized called"), 1);
}

TEST_F(ConnectivityTest, OfflineAtStartShowsThePanelAndStartsNothing) {
  Start(false);
  EXPECT_TRUE(Shown("NoInternetPanel"));
  EXPECT_TRUE(Shown("RetryButton"));
  EXPECT_FALSE(Shown("Loading"));
  engine->RunSeconds(10);
  EXPECT_EQ(LogCount("Initialized called"), 0);
  EXPECT_TRUE(sdk.journal().Entries("ads", "initialize").empty());
  EXPECT_EQ(NoInternetEvents(), 0u) << "analytics has not started";

  SetOnline(true);
  // Covers one full check interval, so one check is sure to see the restored connection.
  engine->RunSeconds(3);
  EXPECT_FALSE(Shown("NoInternetPanel"));
  EXPECT_EQ(LogCount("Initialized called"), 1);
}

TEST_F(ConnectivityTest, AShortDropNeverShowsThePanel) {
  Start(true);
  ShortDrop();
  EXPECT_FALSE(Shown("NoInternetPanel"));
  EXPECT_EQ(LogCount("Initialized called"), 1) << "analytics is up, so the start-up is not repeated";
}

TEST_F(ConnectivityTest, AShortDropRestartsTheStartUpWhileAnalyticsIsDown) {
  // Set before Start so that the very first start-up already finds analytics unavailable.
  sdk.options().analyticsStatus = platform::sdk::DependencyStatus::UnavailableOther;
  Start(true);
  ShortDrop();
  EXPECT_FALSE(Shown("NoInternetPanel"));
  // One start-up at launch and one after the drop, because analytics never came up in between.
  EXPECT_EQ(LogCount("Initialized called"), 2);
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableOther"));
}

TEST_F(ConnectivityTest, ALongDropShowsThePanelAtTheSecondFailingCheckAndReportsIt) {
  Start(true);
  engine->RunSeconds(7.5);
  SetOnline(false);
  // Now at 9.5 s: only the check at 9 has failed, which is not enough to show the panel.
  engine->RunSeconds(2);
  EXPECT_FALSE(Shown("NoInternetPanel"));
  // Now at 12.5 s: the check at 12 is the second failure in a row, so the panel appears and the
  // first event is sent.
  engine->RunSeconds(3);
  EXPECT_TRUE(Shown("NoInternetPanel"));
  EXPECT_EQ(NoInternetEvents(), 1u);
  // Now at 15.5 s, past the failing check at 15.
  engine->RunSeconds(3);
  EXPECT_EQ(NoInternetEvents(), 2u) << "every further failing check";
}

TEST_F(ConnectivityTest, RetryWhileOfflineShowsLoadingThenTheRetryButtonAgain) {
  Start(false);
  engine->RunSeconds(0.5);
  gate->RetryConnection();
  EXPECT_FALSE(Shown("RetryButton"));
  EXPECT_TRUE(Shown("Loading"));
  // Brackets a loading phase of about two seconds: still loading 1.9 s after the press, finished
  // at 2.1 s. That is 2.6 s after the start, so the regular check at 3 plays no part.
  engine->RunSeconds(1.9);
  EXPECT_TRUE(Shown("Loading"));
  engine->RunSeconds(0.2);
  EXPECT_TRUE(Shown("RetryButton"));
  EXPECT_FALSE(Shown("Loading"));
}

// The ladder's boundaries are tested once, in the toolkit's suite.
TEST_F(ConnectivityTest, OptimizerPicksQualityFromMemory) {
  engine->app().OverrideMemorySize(3000);
  LoadScene("Optimized", [](Scene& scene) {
    scene.CreateObject("optimizer").AddComponent<game::Duskling_Optimizer>().waitTime = 1;
  });
  // The sleep setting applies as soon as the scene has loaded, while the quality choice waits for
  // waitTime, so no key exists yet.
  EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("Quality"));
  engine->RunSeconds(1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("Quality"), 2);
  EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(platform::Application::targetFrameRate(), 60);
  EXPECT_EQ(platform::QualitySettings::vSyncCount(), 0);
}

TEST_F(ConnectivityTest, OptimizerKeepsAStoredQualityChoice) {
  engine->app().OverrideMemorySize(8000);
  // The stored choice must survive the optimiser's run and also be the level applied.
  platform::PlayerPrefs::SetInt("Quality", 1);
  LoadScene("Optimized", [](Scene& scene) {
    scene.CreateObject("optimizer").AddComponent<game::Duskling_Optimizer>().waitTime = 1;
  });
  engine->RunSeconds(1.1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("Quality"), 1);
  EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(ConnectivityTest, RotateTurnsInGameTime) {
  // Filled in by the scene builder, which captures it by reference, and used after the load.
  GameObject* spinner = nullptr;
  LoadScene("Spin", [&](Scene& scene) {
    spinner = &scene.CreateObject("spinner");
    spinner->AddComponent<game::Duskling_Rotate>().Y = 90;
  });
  float before = spinner->transform().eulerAngles().y;
  engine->RunSeconds(1);
  // 90 degrees per second for one second; the tolerance allows for frame steps.
  EXPECT_NEAR(spinner->transform().eulerAngles().y - before, 90, 0.5);
  platform::Time::SetTimeScale(0);
  engine->RunSeconds(1);
  // Still measured from the original angle: with time stopped the total stays at 90, whereas
  // turning in real time would have brought it to 180.
  EXPECT_NEAR(spinner->transform().eulerAngles().y - before, 90, 0.5);
}

}  // namespace
