/*
 * Runs the start scene fixture from its first frame to the main menu and checks how stored consent
 * decides between the privacy panel and the splash. Enter registers an empty MainMenu target
 * before it loads the scene, so the splash has somewhere to go. Buttons are pressed through queued
 * taps, not by calling handlers. Preferences that stand for an earlier run must be stored before
 * Enter.
 */
#include "FrontendFixture.h"
#include "tests/fixtures/FrontendFixtureScenes.h"
#include "platform/ui/UISystem.h"

namespace PlayerPrefs = platform::PlayerPrefs;
using platform::GameObject;

namespace {

class StartFixtureTest : public frontend_test::FrontendTest {
 protected:
  void Enter() {
    AddTarget("MainMenu");
    scene = &LoadScene("FrontendStart", fixtures::BuildFrontendStartFixture);
    engine->Frame();
  }
  GameObject& Object(const std::string& name) const { return *scene->Find(name); }
  void Tap(const std::string& name) {
    // ASSERT_TRUE returns from this helper only, so after a button without a tap point the test
    // body still goes on.
    std::optional<platform::Vector2> point = platform::UI::TapPoint(Object(name));
    ASSERT_TRUE(point);
    platform::UI::QueueTap(*point);
    engine->RunFrames(2);
  }
  platform::Scene* scene = nullptr;
};

TEST_F(StartFixtureTest, TheSplashWaitsForConsentAndAcceptingStoresEveryConsentFlag) {
  Enter();
  EXPECT_TRUE(Object("PrivacyPolicyPanel").activeSelf());
  EXPECT_FALSE(Object("Splash").activeSelf());
  // Ten seconds is far more than the three that suffice once consent is given, so the scene is
  // waiting for the tap and not for time.
  engine->RunSeconds(10);
  EXPECT_EQ(ActiveScene(), "FrontendStart");

  Tap("AcceptButton");
  EXPECT_FALSE(Object("PrivacyPolicyPanel").activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("Privacy Policy Accepted"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicy"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("concent"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("isGameStart", "false"), "true");
  engine->RunSeconds(3);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(StartFixtureTest, AReturningPlayerGoesStraightThroughTheSplash) {
  PlayerPrefs::SetInt("Privacy Policy Accepted", 1);
  Enter();
  EXPECT_FALSE(Object("PrivacyPolicyPanel").activeSelf());
  EXPECT_TRUE(Object("Splash").activeSelf());
  engine->RunSeconds(3);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  // Lets the analytics start-up finish: a task still pending when the engine goes is leaked.
  engine->RunSeconds(5);
}

TEST_F(StartFixtureTest, DecliningQuits) {
  Enter();
  Tap("DeclineButton");
  EXPECT_TRUE(engine->app().quitRequested());
  EXPECT_FALSE(PlayerPrefs::HasKey("Privacy Policy Accepted"));
}

}  // namespace
