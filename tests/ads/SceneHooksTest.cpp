/*
 * Checks the places where gameplay, menu and level selection scenes ask the façade for ads. Each
 * test builds a minimal scene with only the objects its component needs, calls the hook or lets
 * the start step run, then moves simulated time past the hook's waits. Results are read from the
 * panels, from the mediation state and from the SDK journal, which still lists an ad after it has
 * been closed. The start scene is loaded and the ads are started first, so the façade and loaded
 * ads are already there when the scene under test arrives.
 */
#include "AdsFixture.h"
#include "ads/MyAdTestingScript.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenu.h"
#include "frontend/MainMenu_Ads.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace platform::sdk;
using platform::GameObject;
using platform::Ref;
using platform::Scene;

namespace {

class SceneHooksTest : public ads_test::AdsTest {
 protected:
  void SetUp() override {
    LoadStart();
    StartAds();
  }
  // Reads the journal rather than the open ad, so an interstitial that has already been closed
  // still counts. Entries without a format are skipped.
  bool InterstitialShown() const {
    for (const Json& entry : sdk.journal().Entries("ads", "show"))
      if (const Json* format = entry.Find("format"); format && format->AsString() == "Interstitial") return true;
    return false;
  }
};

// Gameplay

class GameplayHooksTest : public SceneHooksTest {
 protected:
  // A controller whose level 0 has `tasks` feed tasks (by default more than any test completes).
  void LoadGameplay(bool adTest, int tasks = 20) {
    LoadScene("Gameplay", [this, adTest, tasks](Scene& scene) {
      GameObject& object = scene.CreateObject("GameControll");
      popup = &scene.CreateObject("AdPopup", object);
      wait = &scene.CreateObject("AdWAitPanel", object);
      win = &scene.CreateObject("gameWinPanel", object);
      over = &scene.CreateObject("gameOverPanel", object);
      // Hidden before the controller is added, so a panel found active later was opened by the
      // controller.
      for (GameObject* panel : {popup, wait, win, over}) panel->SetActive(false);
      auto& controller = object.AddComponent<game::GameControll>();
      controller.adTest = adTest;
      controller.AdPopup = *popup;
      controller.AdWAitPanel = *wait;
      controller.gameWinPanel = *win;
      controller.gameOverPanel = *over;
      // A single level is enough, as the tests play level 0 only.
      controller.Levelmanger.levelData.resize(1);
      controller.Levelmanger.levelData[0].tasks.resize(size_t(tasks));
      // Every task gets the same state, so ReportTask can report any of them without knowing which
      // is current.
      for (game::Tasks& task : controller.Levelmanger.levelData[0].tasks) task.taskState = game::TaskState::feed;
    });
    controller = game::GameControll::instance.Get();
    ASSERT_TRUE(controller);
    // The level start shows the gameplay banner; these tests look at the hooks alone.
    engine->RunSeconds(1.1);
    // Takes the banner down so that VisibleUnits holds only what the tested hook put up.
    facade().Applovin_Hide_GamePlay_Banner_Ad();
  }
  // A care action's report of the current task: the controller's task check counts it and
  // decides on the ad pop-up.
  void ReportTask() {
    // TaskCheck compares what was done with what the level asks for; feed is the state
    // LoadGameplay gave to every task.
    controller->currentState = game::TaskState::feed;
    controller->TaskCheck();
  }
  // Runs `seconds`, counting the frames in which the wait panel is up.
  int FramesWithWaitPanel(double seconds) {
    int frames = 0;
    // Steps single frames of a sixtieth of a second, so two seconds are about 120 looks at the
    // panel. A look at the end alone would miss a panel that came and went.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      engine->Frame();
      frames += wait->activeSelf();
    }
    return frames;
  }
  // Counts over the whole journal of the test, across scene loads and closed ads.
  size_t InterstitialsShown() const {
    size_t count = 0;
    for (const Json& entry : sdk.journal().Entries("ads", "show"))
      if (const Json* format = entry.Find("format"); format && format->AsString() == "Interstitial") ++count;
    return count;
  }
  game::GameControll* controller = nullptr;
  GameObject* popup = nullptr;
  GameObject* wait = nullptr;
  GameObject* win = nullptr;
  GameObject* over = nullptr;
};

TEST_F(GameplayHooksTest, AdPopupAfterEveryThirdTaskAndTheInterstitialOnlyWithAdTest) {
  for (bool adTest : {false, true}) {
    LoadGameplay(adTest);
    // Nine tasks out of twenty: the counter runs 1, 2, 0 three times over, with the pop-up at
    // tasks 3, 6 and 9, and the level never completes.
    for (int task = 1; task <= 9; ++task) {
      ReportTask();
      EXPECT_EQ(popup->activeSelf(), task % 3 == 0) << "task " << task;
      EXPECT_EQ(controller->taskCounter, task % 3);
      if (task % 3 == 0) {
        // Long enough for the wait routine, whose panel goes down after about 1.5 seconds.
        engine->RunSeconds(1.6);
        EXPECT_EQ(FullscreenOpen(AdFormat::Interstitial), adTest) << "task " << task;
        mediation.CloseFullscreen();
        // Lets the next interstitial load before the pop-up comes round again.
        engine->RunSeconds(1);
        // The test closes the pop-up itself, because the next task expects to find it hidden.
        popup->SetActive(false);
      }
    }
  }
}

TEST_F(GameplayHooksTest, NoPopupOnceTheLevelIsCompleteAndNoResetPastThree) {
  LoadGameplay(true);
  // The next report brings the count to three, which would open the pop-up if the level were not
  // complete. The count then stays at 3 instead of going back to 0.
  controller->taskCounter = 2;
  controller->GameCompleted = true;
  ReportTask();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(controller->taskCounter, 3);
  controller->GameCompleted = false;
  // Past three, IngameAd neither opens the pop-up nor resets the counter: 4 stays 4.
  controller->taskCounter = 4;
  controller->IngameAd();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(controller->taskCounter, 4);
}

TEST_F(GameplayHooksTest, ThirdTaskThatEndsTheLevelBringsOnlyTheWinsInterstitial) {
  // With three tasks in the level, the third one both fills the count and completes the level.
  // Completion has to win, which is why the counter remains at 3.
  LoadGameplay(true, 3);
  for (int task = 0; task < 3; ++task) ReportTask();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(controller->taskCounter, 3);
  // An interstitial started by the pop-up path would have been shown within 1.6 seconds, so none
  // at 1.9 rules that path out. The win's own has come by 1.9 + 1.7 = 3.6 seconds.
  engine->RunSeconds(1.9);
  EXPECT_EQ(InterstitialsShown(), 0u);
  engine->RunSeconds(1.7);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_EQ(InterstitialsShown(), 1u);
  mediation.CloseFullscreen();
  // Leaves room for a second, late interstitial to appear if one had been queued.
  engine->RunSeconds(5);
  EXPECT_EQ(InterstitialsShown(), 1u);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(GameplayHooksTest, ThePopupLeavesWhenTheWinOrTheGameOverPanelComes) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "win" : "game over");
    // Five tasks keep the level unfinished after the third, so the pop-up opens and there is
    // something for the end panel to close.
    LoadGameplay(false, 5);
    for (int task = 0; task < 3; ++task) ReportTask();
    ASSERT_TRUE(popup->activeSelf());
    if (won) controller->GameWin();
    else controller->GameOver();
    EXPECT_TRUE((won ? win : over)->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
  }
}

TEST_F(GameplayHooksTest, WithAdsRemovedNoPopupNoWaitPanelAndNoInterstitial) {
  for (const auto& [name, store] : ads_test::kRemovedAdsForms) {
    SCOPED_TRACE(name);
    platform::PlayerPrefs::SetInt("RemoveAds", 0);
    LoadGameplay(true, 5);
    // Stored after the scene has loaded, so the controller has to look at the setting when a task
    // is reported and not only at its start.
    store();
    for (int task = 0; task < 3; ++task) ReportTask();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(controller->taskCounter, 0);
    // The wait panel is normally up for a second within the first two, so even one frame of it
    // would be counted.
    EXPECT_EQ(FramesWithWaitPanel(2), 0);
    controller->GameOver();  // the other way to the interstitial wait
    EXPECT_EQ(FramesWithWaitPanel(2), 0);
    EXPECT_EQ(InterstitialsShown(), 0u);
  }
}

TEST_F(GameplayHooksTest, WaitRoutineShowsThePanelForASecondEvenWithoutAdTest) {
  LoadGameplay(false);
  controller->Applovin_Show_Intertial_Ad();
  // The looks at 0.45, 0.55, 1.45 and 1.55 seconds place the panel between 0.5 and 1.5 seconds
  // after the call.
  engine->RunSeconds(0.45);
  EXPECT_FALSE(wait->activeSelf());
  engine->RunSeconds(0.1);
  EXPECT_TRUE(wait->activeSelf());
  engine->RunSeconds(0.9);
  EXPECT_TRUE(wait->activeSelf());
  engine->RunSeconds(0.1);
  EXPECT_FALSE(wait->activeSelf());
  EXPECT_FALSE(InterstitialShown());
}

TEST_F(GameplayHooksTest, WaitRoutineStandsStillWhilePaused) {
  LoadGameplay(true);
  controller->Applovin_Show_Intertial_Ad();
  // The routine waits in game time, so five seconds at scale 0 must not bring it any nearer to the
  // panel.
  platform::Time::SetTimeScale(0);
  engine->RunSeconds(5);
  EXPECT_FALSE(wait->activeSelf());
  platform::Time::SetTimeScale(1);
  // The wait is still whole after the pause, so the full 1.6 seconds are needed.
  engine->RunSeconds(1.6);
  EXPECT_TRUE(InterstitialShown());
}

TEST_F(GameplayHooksTest, HideMrecAndIntAdFollowAdTest) {
  for (bool adTest : {false, true}) {
    LoadGameplay(adTest);
    facade().Applovin_Show_MREC_Ad();
    controller->HideNativeMrec();
    // The hide comes about a second after the call: the MREC is still up at 0.9 seconds and, with
    // adTest, gone at 1.1.
    engine->RunSeconds(0.9);
    EXPECT_EQ(VisibleUnits().size(), 1u);
    engine->RunSeconds(0.2);
    EXPECT_EQ(VisibleUnits().empty(), adTest);
    // Without adTest the MREC is still showing; it is cleared here so that the count after intAd
    // starts from nothing.
    facade().Applovin_Hide_MREC_Ad();

    controller->intAd();
    EXPECT_EQ(FullscreenOpen(AdFormat::Interstitial), adTest);
    EXPECT_EQ(VisibleUnits().size(), adTest ? 1u : 0u);
    mediation.CloseFullscreen();
    engine->RunSeconds(1);
  }
}

// Started straight into the house, no start scene made the façade: the scene has no ads and
// says nothing about them.
TEST_F(GameplayHooksTest, WithoutAFacadeTheWrappersAndHooksRunQuietly) {
  LoadGameplay(true);
  // Dropped only after the load, because LoadGameplay itself calls the façade.
  game::Duskling_AdManager::Instance.Reset();
  platform::CurrentLog().ClearCapture();
  controller->Applovin_Show_GamePlay_Banner_Ad();
  controller->Applovin_Hide_MREC_Ad();
  controller->Applovin_Show_Rewarded_Ad([] {});
  controller->intAd();
  controller->Applovin_Show_Intertial_Ad();
  engine->RunSeconds(2);
  // Only error lines count as noise; other levels may be written.
  for (const auto& line : platform::CurrentLog().lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

// Menus

class MenuHooksTest : public SceneHooksTest {
 protected:
  void LoadMenu(int levelselection = 0) {
    // Stored before the scene loads, because the menu's start step depends on it: a value of 1
    // keeps the app-open ad from coming by itself. Tests that look at another ad pass 1 so that
    // this one does not get in the way.
    platform::PlayerPrefs::SetInt("levelselection", levelselection);
    LoadScene("MainMenu", [this](Scene& scene) {
      GameObject& menu = scene.CreateObject("MainMenu");
      panel = &scene.CreateObject("MenuPanal", menu);
      privacy = &scene.CreateObject("privacyPolicy", menu);
      wait = &scene.CreateObject("AdWAitPanel", menu);
      // The menu panel starts hidden while the privacy panel starts visible, so the start step has
      // to change both.
      panel->SetActive(false);
      wait->SetActive(false);
      menu.AddComponent<game::MainMenu>().MenuPanal = *panel;
      auto& hooks = menu.AddComponent<game::MainMenu_Ads>();
      hooks.privacyPolicy = *privacy;
      hooks.AdWAitPanel = *wait;
    });
    hooks = game::MainMenu_Ads::instance.Get();
    engine->Frame();  // the start step
  }
  game::MainMenu_Ads* hooks = nullptr;
  GameObject* panel = nullptr;
  GameObject* privacy = nullptr;
  GameObject* wait = nullptr;
};

TEST_F(MenuHooksTest, EnteringTheMenuShowsItAndAsksForTheAppOpenAdASecondLater) {
  LoadMenu();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(privacy->activeSelf());
  // Looks at 0.9 and 1.1 seconds, on either side of the one second delay.
  engine->RunSeconds(0.9);
  EXPECT_FALSE(mediation.IsFullscreenOpen());
  engine->RunSeconds(0.2);
  EXPECT_TRUE(FullscreenOpen(AdFormat::AppOpen));
}

TEST_F(MenuHooksTest, NoAppOpenAdWhenLevelSelectionIsSet) {
  LoadMenu(1);
  engine->RunSeconds(2);
  EXPECT_FALSE(mediation.IsFullscreenOpen());
}

TEST_F(MenuHooksTest, AcceptStoresConsentAndShowsTheAppOpenAd) {
  LoadMenu(1);
  // Sets up an open privacy prompt, so Accept has to close one panel and open the other.
  privacy->SetActive(true);
  panel->SetActive(false);
  hooks->Accept();
  EXPECT_FALSE(privacy->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(platform::PlayerPrefs::GetInt("Privacy"), 1);
  EXPECT_TRUE(FullscreenOpen(AdFormat::AppOpen));
  hooks->Reject();
  EXPECT_TRUE(engine->app().quitRequested());
}

TEST_F(MenuHooksTest, InterstitialWaitShowsThePanelThenTheAdsThenHidesIt) {
  LoadMenu(1);
  hooks->Applovin_Show_Intertial_Ad();
  // Measured from the call, the panel is up by 1.05 seconds, the ads are absent at 2.95 and
  // present at 3.05, and the panel is gone by 3.55.
  engine->RunSeconds(1.05);
  EXPECT_TRUE(wait->activeSelf());
  engine->RunSeconds(1.9);
  EXPECT_FALSE(mediation.IsFullscreenOpen());
  engine->RunSeconds(0.1);
  EXPECT_TRUE(FullscreenOpen(AdFormat::Interstitial));
  // The menu's wait also puts up the banner and the MREC, unlike the wait in the level selection.
  EXPECT_EQ(VisibleUnits(),
            (std::vector<std::string>{ids().Applovin_MainMenu_Banner_adUnitId, ids().Applovin_Mrec_adUnitId}));
  EXPECT_TRUE(wait->activeSelf());
  engine->RunSeconds(0.5);
  EXPECT_FALSE(wait->activeSelf());
}

TEST_F(MenuHooksTest, InterstitialWaitWithAdsRemovedShowsNothing) {
  for (const auto& [name, store] : ads_test::kRemovedAdsForms) {
    SCOPED_TRACE(name);
    store();
    LoadMenu(1);
    hooks->Applovin_Show_Intertial_Ad();
    // Longer than the whole normal sequence, which ends within 3.55 seconds.
    engine->RunSeconds(4);
    EXPECT_FALSE(wait->activeSelf());
    EXPECT_FALSE(mediation.IsFullscreenOpen());
  }
}

TEST_F(MenuHooksTest, InterstitialWaitWithoutAFacadeLogsAndHidesThePanelAtOnce) {
  LoadMenu(1);
  game::Duskling_AdManager::Instance.Reset();
  hooks->Applovin_Show_Intertial_Ad();
  // With a façade the panel would still be up at this moment and go down half a second later. Here
  // the failed call is logged and the panel is closed at once.
  engine->RunSeconds(3.05);
  EXPECT_FALSE(wait->activeSelf());
  EXPECT_TRUE(
      Logged("NullReferenceException: a reference to game::Duskling_AdManager is not set or its object was destroyed"));
}

TEST_F(SceneHooksTest, LevelSelectionWaitMakesOnlyTheInterstitialCall) {
  GameObject* wait = nullptr;
  LoadScene("Levels", [&](Scene& scene) {
    GameObject& object = scene.CreateObject("LevelSelection");
    wait = &scene.CreateObject("AdWAitPanel", object);
    wait->SetActive(false);
    object.AddComponent<game::LevelSelection>().AdWAitPanel = *wait;
  });
  // The same timing as in the menu: panel by 1.05 seconds, ad by 3.05, panel gone by 3.55.
  // VisibleUnits stays empty because no banner or MREC is requested.
  game::LevelSelection::intance->Applovin_Show_Intertial_Ad();
  engine->RunSeconds(1.05);
  EXPECT_TRUE(wait->activeSelf());
  engine->RunSeconds(2);
  EXPECT_TRUE(FullscreenOpen(AdFormat::Interstitial));
  EXPECT_TRUE(VisibleUnits().empty());
  engine->RunSeconds(0.5);
  EXPECT_FALSE(wait->activeSelf());
}

TEST_F(SceneHooksTest, AdTestingNoticeHidesAfterFourSecondsOrTwoWithAdsRemoved) {
  struct Case {
    const char* name;
    std::function<void()> store;
    double hideAfter;
  };
  // The case with ads on comes first, before either removed form has been stored. It uses the
  // string "false", which must be read as ads not removed.
  const Case cases[] = {{"ads on", [] { platform::PlayerPrefs::SetString("RemoveAds", "false"); }, 4},
                        {ads_test::kRemovedAdsForms[0].first, ads_test::kRemovedAdsForms[0].second, 2},
                        {ads_test::kRemovedAdsForms[1].first, ads_test::kRemovedAdsForms[1].second, 2}};
  for (const Case& c : cases) {
    c.store();
    GameObject* notice = nullptr;
    LoadScene(std::string("Notice ") + c.name, [&](Scene& scene) {
      notice = &scene.CreateObject("notice");
      notice->AddComponent<game::MyAdTestingScript>();
    });
    // The notice is looked at a tenth of a second before and after its limit: 3.9 and 4.1 seconds
    // with ads, 1.9 and 2.1 without.
    engine->RunSeconds(c.hideAfter - 0.1);
    EXPECT_TRUE(notice->activeSelf()) << c.name;
    engine->RunSeconds(0.2);
    EXPECT_FALSE(notice->activeSelf()) << c.name;
  }
}

}  // namespace
