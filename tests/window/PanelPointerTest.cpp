// A night in the window with its panels: while a panel or a full-screen ad is up the mouse is free
// and its clicks reach the buttons; play takes the mouse back. Enter presses a panel's main button,
// Esc goes back or pauses. Every click and key goes through SDL's event queue.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/AdOverlay.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {
using platform::GameObject;
using platform::Vector2;

// Loads the Gameplay scene in a small window before each test, then sends it clicks and keys and
// runs frames so that the game can answer them. Results are read in two places: SDL's own mouse
// state, and the active state of HUD objects looked up by path. Where a test opens a panel or an
// ad by a direct call, a few frames run before the mouse is checked, because capture follows the
// panels as frames go by.
class PanelPointerTest : public WindowTest {
 protected:
  // Small and at the lowest quality: these tests are about the pointer, not the picture.
  platform::window::WindowOptions Options() const override { return {640, 360}; }
  void SetUp() override {
    WindowTest::SetUp();
    engine->app().SetQualityLevel(0);
    // The level is chosen before the scene loads, so that the night starts at level 0 and the win
    // test can watch SelectedLevel move on to 1.
    platform::PlayerPrefs::SetInt("SelectedLevel", 0);
    platform::PlayerPrefs::SetInt("TotalLevelsUnlocked", 0);
    platform::PlayerPrefs::SetInt("1stTime", 1);
    scenes::RegisterAll(engine->scenes());
    engine->scenes().LoadScene("Gameplay");
    engine->RunFrames(6);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // instance straight away and count on starting with the mouse captured.
    ASSERT_TRUE(game::GameControll::instance);
    ASSERT_TRUE(captured()) << "the night plays with the mouse captured for looking";
  }
  // Asks SDL and not the game, so the tests judge the state the window is really in.
  bool captured() const { return SDL_GetRelativeMouseMode() == SDL_TRUE; }
  bool cursorShown() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }
  // Looks the path up again on each call and keeps no pointer, so the same path still works after
  // a test has loaded the scene afresh.
  GameObject& Find(const std::string& path) {
    GameObject* object = engine->scenes().GetActiveScene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }

  // Takes the centre from the object's screen rectangle at the moment of the call, so the click
  // follows the layout and needs no fixed coordinates.
  void ClickOn(const std::string& path) { ClickAt(platform::RectTransform::Of(Find(path)).ScreenRect().center()); }
  // Sends press and release apart, with two frames after each and two more at the end, six in all.
  // The game sees the key held before it goes up, and a panel that the key opens or closes has
  // time to settle before the caller checks it.
  void Key(SDL_Keycode key) {
    for (bool down : {true, false}) {
      PushKey(key, down);
      engine->RunFrames(2);
    }
    engine->RunFrames(2);
  }
};

TEST_F(PanelPointerTest, EscPausesAClickOnResumeContinuesAndEscGoesBack) {
  Key(SDLK_ESCAPE);
  ASSERT_TRUE(Shown("HUD/pausePanel"));
  // Game time stands still here while frames go on running, which is how the panel can still
  // answer the click below.
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);
  EXPECT_FALSE(captured()) << "the pause panel frees the mouse";
  EXPECT_TRUE(cursorShown());

  ClickOn("HUD/pausePanel/ResumeButton");
  EXPECT_FALSE(Shown("HUD/pausePanel")) << "the click reached Resume";
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_TRUE(captured()) << "play takes the mouse back";
  EXPECT_FALSE(cursorShown());

  // Esc on the pause panel is its way back, once, not a second pause.
  Key(SDLK_ESCAPE);
  ASSERT_TRUE(Shown("HUD/pausePanel"));
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("HUD/pausePanel"));
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_TRUE(captured());
}

TEST_F(PanelPointerTest, LeavingForTheMenuLeavesTheMouseFreeThere) {
  Key(SDLK_ESCAPE);
  ClickOn("HUD/pausePanel/LeaveButton");
  // Runs frames until the menu is the active scene, 600 at most, so a change that never comes
  // fails the assertion below instead of hanging the test.
  for (int i = 0; i < 600 && engine->scenes().GetActiveScene().name() != "MainMenu"; ++i) engine->Frame();
  ASSERT_EQ(engine->scenes().GetActiveScene().name(), "MainMenu");
  engine->RunFrames(3);
  EXPECT_FALSE(captured()) << "the menu is used with the mouse";
  EXPECT_TRUE(cursorShown());
}

TEST_F(PanelPointerTest, EveryPanelFreesTheMouseWhileItIsUp) {
  for (const char* panel : {"HUD/pausePanel", "HUD/AdPopup", "HUD/AdWAitPanel", "HUD/lifesCountScreen",
                            "HUD/gameOverPanel", "HUD/gameWinPanel", "HUD/IAPpopup"}) {
    // Switches the panel on directly, without the game event behind it, so the result rests on the
    // panel being active and nothing else. Hiding it again before the next one checks that the
    // capture comes back after each panel.
    Find(panel).SetActive(true);
    engine->RunFrames(2);
    EXPECT_FALSE(captured()) << panel;
    Find(panel).SetActive(false);
    engine->RunFrames(2);
    EXPECT_TRUE(captured()) << panel;
  }
}

TEST_F(PanelPointerTest, TheShortBreakPopUpTakesClicksAndEscDuringPlay) {
  game::GameControll& controller = *game::GameControll::instance;
  controller.adTest = false;  // the pop-up alone, without the interstitial that may follow it
  controller.taskCounter = 3;
  controller.IngameAd();
  engine->RunFrames(2);
  ASSERT_TRUE(Shown("HUD/AdPopup"));
  EXPECT_FALSE(captured());
  ClickOn("HUD/AdPopup/ContinueButton");
  EXPECT_FALSE(Shown("HUD/AdPopup"));
  EXPECT_TRUE(captured());

  // The click above has closed the pop-up, so it is opened again by hand to try the keyboard's way
  // out.
  Find("HUD/AdPopup").SetActive(true);
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("HUD/AdPopup")) << "Esc closes the pop-up";
  EXPECT_FALSE(Shown("HUD/pausePanel")) << "and does not pause as well";
}

TEST_F(PanelPointerTest, EnterOnTheWinPanelStartsTheNextNightAndEscDoesNotPauseOverIt) {
  game::GameControll::instance->GameWin();
  engine->RunFrames(2);
  ASSERT_TRUE(Shown("HUD/gameWinPanel"));
  EXPECT_FALSE(captured());
  // Esc is tried before Enter because Enter leaves the panel, and there would be no result left to
  // pause over.
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("HUD/pausePanel")) << "no pause panel over the result";
  EXPECT_TRUE(Shown("HUD/gameWinPanel"));
  Key(SDLK_RETURN);
  engine->RunFrames(4);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("SelectedLevel"), 1) << "Enter pressed Next night";
  ASSERT_TRUE(game::GameControll::instance);
  EXPECT_EQ(game::GameControll::instance->levelNumber, 1);
  EXPECT_FALSE(Shown("HUD/gameWinPanel"));
  EXPECT_TRUE(captured()) << "the next night captures the mouse again";
}

TEST_F(PanelPointerTest, EnterOnGameOverTriesAgain) {
  game::GameControll::instance->GameOver();
  engine->RunFrames(2);
  ASSERT_TRUE(Shown("HUD/gameOverPanel"));
  EXPECT_FALSE(captured());
  // Does not keep the controller alive: the handle tests false once the object is destroyed. That
  // tells a reloaded night from a panel that merely closed.
  platform::Ref<game::GameControll> caught = game::GameControll::instance;
  Key(SDLK_RETURN);
  engine->RunFrames(30);
  EXPECT_FALSE(caught) << "Enter pressed Try again: the night was loaded afresh";
  ASSERT_TRUE(game::GameControll::instance);
  EXPECT_TRUE(captured());
}

TEST_F(PanelPointerTest, AClickOnAFullScreenAdsCloseButtonClosesIt) {
  auto& sdk = engine->System<platform::sdk::SdkSystem>();
  platform::sdk::SdkOptions& o = sdk.options();
  // Equal bounds leave no spread in the delay, and at 0.1 each 0.3-second run below is long enough
  // for its step: first initialising, then loading.
  o.latencyMin = o.latencyMax = 0.1;
  o.fill = 1;
  o.displayFailure = 0;
  platform::sdk::AdMediation& ads = sdk.ads();
  int clicks = 0;
  // Counts clicks on the ad itself, so a press on Close that also fell through to the ad would
  // show as a count above 0.
  platform::sdk::Connection clicked =
      ads.Interstitial.OnAdClickedEvent.Add([&](const std::string&, const platform::sdk::AdInfo&) { ++clicks; });
  ads.InitializeSdk();
  engine->RunSeconds(0.3);
  ads.LoadInterstitial("inter");
  engine->RunSeconds(0.3);
  ads.ShowInterstitial("inter");
  engine->RunFrames(3);
  ASSERT_TRUE(ads.IsFullscreenOpen());
  EXPECT_FALSE(captured()) << "the ad frees the mouse";

  // The button's place comes from the layout of the ad now showing; the assertion above ends the
  // test first if none is open.
  ClickAt(host->ads().layout().fullscreen->closeButton.center());
  EXPECT_FALSE(ads.IsFullscreenOpen()) << "the click on Close closed it";
  EXPECT_EQ(clicks, 0) << "and was not taken as a click on the ad";
  EXPECT_TRUE(captured());
}

}  // namespace
}  // namespace window_tests
