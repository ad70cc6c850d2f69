/*
 * Tests the screens a player meets before the menu: three splash variants, a privacy panel and an
 * age slider. Each fixture's Build creates the scene and registers the scenes a splash may go to;
 * most also run one frame for the start step, so stored consent or age has to be set before Build.
 * The splashes are checked by time, just before and just after a load is due, and by the
 * conditions that hold them back, such as being offline or lacking consent.
 */
#include <optional>

#include "FrontendFixture.h"
#include "frontend/AgeSelection.h"
#include "frontend/Splash.h"
#include "frontend/ToolKit_Privacy_Policy.h"
#include "frontend/ToolKit_Splash.h"
#include "frontend/Splash_.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using platform::GameObject;
namespace PlayerPrefs = platform::PlayerPrefs;
using platform::Scene;

namespace {

// ToolKit_Splash

class ToolKitSplashTest : public frontend_test::FrontendTest {
 protected:
  void Build(float waitTime, const std::string& target = "Next") {
    AddTarget("Next");
    // Registered next to the regular target because an unknown scene name falls back to it.
    AddTarget("MainMenu");
    LoadWithServices("Splash", [&](Scene& scene) {
      bar = &AddBar(scene, "bar");
      object = &scene.CreateObject("Splash");
      splash = &object->AddComponent<game::ToolKit_Splash>();
      splash->splash_SceneName = target;
      splash->waitTime = waitTime;
      splash->progressBar = *bar;
    });
  }
  // The splash advances its bar only while this flag is true, so a test has to switch it on before
  // a load can happen.
  void SetOnline(bool online) { facade().isInternetAvailable = online; }

  GameObject* object = nullptr;
  game::ToolKit_Splash* splash = nullptr;
  platform::Image* bar = nullptr;
};

TEST_F(ToolKitSplashTest, LoadsOnceWhenTheBarReaches98PercentOfTheWaitTime) {
  Build(5);
  // Kept across the load, so the splash goes on running after it has issued it.
  platform::DontDestroyOnLoad(*object);
  SetOnline(true);
  ASSERT_GT(FramesUntil([&] { return splash->Isloading; }), 0);
  // The bar went with its scene; the timer says when the load was issued.
  EXPECT_GE(splash->timer / 5.0f, 0.98f);
  // One frame earlier, at 60 frames a second, the share was still below 0.98. The load therefore
  // came on the first frame at or past 4.9 of the 5 seconds.
  EXPECT_LT((splash->timer - 1.0f / 60.0f) / 5.0f, 0.98f);
  // The kept splash goes on running here with its bar past the limit; a single build of Next
  // proves that it does not issue the load again.
  engine->RunSeconds(2);
  EXPECT_EQ(ActiveScene(), "Next");
  EXPECT_EQ(builds["Next"], 1);
}

TEST_F(ToolKitSplashTest, BarStandsStillOfflineAndResumesWhereItStood) {
  Build(5);
  SetOnline(true);
  engine->RunSeconds(2);
  // Two of five seconds give 0.4. Ten seconds offline add nothing, and one more second online
  // brings the bar to 3 / 5, or 0.6.
  EXPECT_NEAR(bar->fillAmount(), 0.4f, 1e-4f);
  SetOnline(false);
  engine->RunSeconds(10);
  EXPECT_NEAR(bar->fillAmount(), 0.4f, 1e-4f);
  EXPECT_EQ(ActiveScene(), "Splash");
  SetOnline(true);
  engine->RunSeconds(1);
  EXPECT_NEAR(bar->fillAmount(), 0.6f, 1e-4f);
}

TEST_F(ToolKitSplashTest, ZeroWaitTimeLoadsOnTheFirstOnlineFrame) {
  Build(0);
  engine->RunSeconds(1);
  // A wait time of 0 does not bypass the connection check: a whole second offline loads nothing.
  EXPECT_FALSE(splash->Isloading);
  SetOnline(true);
  engine->Frame();
  EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(ToolKitSplashTest, StartResetsTheLevelSelectionKeys) {
  // Starts from values other than 0, and the reads below default to -1, so just a real write of 0
  // passes.
  PlayerPrefs::SetInt("returnlevelselection", 7);
  PlayerPrefs::SetInt("levelselection", 3);
  Build(5);
  engine->Frame();
  EXPECT_EQ(PlayerPrefs::GetInt("returnlevelselection", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("levelselection", -1), 0);
}

TEST_F(ToolKitSplashTest, UnknownSceneNameLoadsTheMainMenuInstead) {
  Build(1, "Nowhere");
  SetOnline(true);
  // Slightly more than the wait time of one second; the fallback is subject to the same wait.
  engine->RunSeconds(1.1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Logged("Splash: no scene named \"Nowhere\" to load; loading MainMenu instead"));
}

// ToolKit_Privacy_Policy

class PrivacyPolicyTest : public frontend_test::FrontendTest {
 protected:
  void Build() {
    LoadScene("Consent", [&](Scene& scene) {
      panel = &scene.CreateObject("Panel");
      policy = &panel->AddComponent<game::ToolKit_Privacy_Policy>();
    });
    // The panel is created visible; in this frame the component hides it if consent is already
    // stored.
    engine->Frame();
  }
  GameObject* panel = nullptr;
  game::ToolKit_Privacy_Policy* policy = nullptr;
};

TEST_F(PrivacyPolicyTest, ShownUnlessAcceptedBefore) {
  // Consent counts only as the value 1. A missing key, 0 and 2 all leave the panel open, and an
  // empty optional is unequal to 1 as well.
  for (std::optional<int> stored : {std::optional<int>(), std::optional<int>(0), std::optional<int>(1),
                                    std::optional<int>(2)}) {
    PlayerPrefs::DeleteAll();
    if (stored) PlayerPrefs::SetInt("Privacy Policy Accepted", *stored);
    Build();
    EXPECT_EQ(panel->activeSelf(), stored != 1) << (stored ? *stored : -1);
  }
}

TEST_F(PrivacyPolicyTest, AcceptIsRememberedAndDeclineQuitsWithoutStoring) {
  Build();
  // Declining comes first, because accepting writes the key whose absence is checked here. The
  // quit is just recorded as a request, so the test can go on.
  policy->ToolKit_Splash_Privay_Policy_Decline_Btn();
  EXPECT_TRUE(engine->app().quitRequested());
  EXPECT_FALSE(PlayerPrefs::HasKey("Privacy Policy Accepted"));

  policy->ToolKit_Splash_Privay_Policy_Accept_Btn();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("Privacy Policy Accepted"), 1);
  // A new panel in a new scene has nothing but the stored value to go by, so it shows that the
  // answer outlives the object.
  Build();
  EXPECT_FALSE(panel->activeSelf());
}

// Splash

class SplashTest : public frontend_test::FrontendTest {
 protected:
  void Build() {
    AddTarget("MainMenu");
    LoadScene("Splash", [&](Scene& scene) {
      consent = &scene.CreateObject("Consent");
      // Hidden at first, so that a visible consent object means the splash has asked for consent.
      consent->SetActive(false);
      scene.CreateObject("Splash").AddComponent<game::Splash>().privacyPolicy = *consent;
    });
    engine->Frame();
  }
  GameObject* consent = nullptr;
};

TEST_F(SplashTest, ConsentGivenEarlierLoadsTheMenuAfter12SecondsFromTheStartStep) {
  PlayerPrefs::SetInt("PrivacyPolicy", 1);
  PlayerPrefs::SetInt("privacydone", 1);
  Build();
  EXPECT_FALSE(consent->activeSelf());
  // Counted from the start step that Build has already run: still waiting at 11.9 seconds, loaded
  // by 12.1.
  engine->RunSeconds(11.9);
  EXPECT_EQ(ActiveScene(), "Splash");
  engine->RunSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(builds["MainMenu"], 1);
  EXPECT_EQ(PlayerPrefs::GetInt("privacydone"), 1);
}

TEST_F(SplashTest, WaitsOnTheConsentObjectUntilTheFlagIsStoredThenMarksIt) {
  Build();
  EXPECT_TRUE(consent->activeSelf());
  // More than the 12 seconds of the countdown, which shows that it does not run while consent is
  // outstanding.
  engine->RunSeconds(15);
  EXPECT_EQ(ActiveScene(), "Splash");
  EXPECT_FALSE(PlayerPrefs::HasKey("privacydone"));

  PlayerPrefs::SetInt("PrivacyPolicy", 1);  // what a consent control in that object would store
  // The splash looks for the flag while it waits, so a single frame is enough to notice it; the
  // full 12 seconds begin at that point.
  engine->Frame();
  EXPECT_EQ(PlayerPrefs::GetInt("privacydone"), 1);
  engine->RunSeconds(11.9);
  EXPECT_EQ(ActiveScene(), "Splash");
  engine->RunSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

// Splash_

class PictureSplashTest : public frontend_test::FrontendTest {
 protected:
  void Build(float duration, float startFill = 0.0f) {
    // The order matters, because Splash_ chooses its target by list position: Zero takes position
    // 0, One position 1 and Two position 2.
    AddTarget("Zero");
    AddTarget("One");
    AddTarget("Two");
    LoadScene("Splash", [&, duration, startFill](Scene& scene) {
      consent = &scene.CreateObject("Consent");
      // Both objects start visible, so the start step has to hide whichever does not apply.
      picture = &scene.CreateObject("Picture");
      auto& splash = scene.CreateObject("Splash").AddComponent<game::Splash_>();
      splash.splash_Wait_Timer = duration;
      splash.privacyPolicy = *consent;
      splash.splashScreen = *picture;
      splash.progressBar = AddBar(scene, "bar", startFill);
    });
    engine->Frame();
  }
  GameObject* consent = nullptr;
  GameObject* picture = nullptr;
};

TEST_F(PictureSplashTest, WithoutConsentShowsTheConsentObjectAndNeverLoads) {
  Build(1);
  EXPECT_TRUE(consent->activeSelf());
  EXPECT_FALSE(picture->activeSelf());
  // Five times the duration given to Build, so the bar alone would have finished long ago.
  engine->RunSeconds(5);
  EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(PictureSplashTest, WithConsentLoadsListPosition1Or2AfterTheBar) {
  struct Case { std::optional<int> mainMenuTot; const char* target; };
  // The value 1 leads to position 1, while a missing key and 0 both lead to position 2.
  for (Case c : {Case{std::nullopt, "Two"}, Case{1, "One"}, Case{0, "Two"}}) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("concent", 1);
    if (c.mainMenuTot) PlayerPrefs::SetInt("MainMenuTot", *c.mainMenuTot);
    Build(2);
    EXPECT_FALSE(consent->activeSelf());
    EXPECT_TRUE(picture->activeSelf());
    // Just short of the two seconds the bar needs; the next step ends at 2.1, just past them.
    engine->RunSeconds(1.9);
    EXPECT_EQ(ActiveScene(), "Splash");
    engine->RunSeconds(0.2);
    EXPECT_EQ(ActiveScene(), c.target);
  }
}

TEST_F(PictureSplashTest, ABarAlreadyFullEndsWithoutALoad) {
  PlayerPrefs::SetInt("concent", 1);
  // The load follows from filling the bar, so a bar that starts at 1 has nothing left to fill and
  // the splash stays where it is.
  Build(1, 1.0f);
  engine->RunSeconds(3);
  EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(PictureSplashTest, NegativeDurationFillsAtOnceInsteadOfHanging) {
  PlayerPrefs::SetInt("concent", 1);
  // A duration below 0 counts as already over: the bar is filled at once, a message is logged and
  // the load goes ahead as usual.
  Build(-1);
  engine->Frame();
  EXPECT_EQ(ActiveScene(), "Two");
  EXPECT_TRUE(Logged("splash_Wait_Timer of Splash is below 0; the bar fills at once"));
}

// AgeSelection

class AgeSelectionTest : public frontend_test::FrontendTest {
 protected:
  void Build() {
    LoadScene("Age", [&](Scene& scene) {
      GameObject& canvas = platform::UI::CreateCanvas(scene, "Canvas");
      // The slider starts at 50, so reading 0 when no age is stored shows that the component has
      // overwritten it.
      slider = &platform::UI::CreateSlider(canvas, "Slider", platform::UI::kCenter, {300, 20}, {}, 0, 100, 50);
      label = &platform::UI::CreateText(canvas, "Label", platform::UI::kCenter, {100, 40}, {0, 40}, "");
      age = &canvas.AddComponent<game::AgeSelection>();
      age->slider = *slider;
      age->Age = *label;
    });
    engine->Frame();
  }
  platform::Slider* slider = nullptr;
  platform::Text* label = nullptr;
  game::AgeSelection* age = nullptr;
};

TEST_F(AgeSelectionTest, RestoresTheStoredAgeInGeneralNumericForm) {
  struct Case { std::optional<float> stored; const char* shown; };
  // Whole numbers appear without a decimal part, so 18.0 reads "18", while 18.5 keeps its
  // fraction.
  for (Case c : {Case{std::nullopt, "0"}, Case{18.0f, "18"}, Case{18.5f, "18.5"}}) {
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetFloat("Age", *c.stored);
    Build();
    EXPECT_EQ(label->text, c.shown);
    EXPECT_FLOAT_EQ(slider->value(), c.stored.value_or(0.0f));
    EXPECT_FLOAT_EQ(age->value, c.stored.value_or(0.0f));
  }
}

TEST_F(AgeSelectionTest, LabelFollowsTheSliderAndSelectStoresIt) {
  Build();
  slider->SetValue(21.25f);
  // The label is refreshed during a frame, not by SetValue itself.
  engine->Frame();
  EXPECT_EQ(label->text, "21.25");
  // Moving the slider stores nothing; the age is written when selectAge is called.
  EXPECT_FALSE(PlayerPrefs::HasKey("Age"));
  age->selectAge();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Age"), 21.25f);
}

}  // namespace
