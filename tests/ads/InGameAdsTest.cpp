/*
 * Checks the in-game ad countdown by its indicator object and the fill of its image. A small
 * gameplay scene is built with a 25 second cycle, and the tests step simulated time to either side
 * of each expected change. They also cover what stops the countdown: a completed level freezes it,
 * and removed ads hide it.
 */
#include "AdsFixture.h"
#include "ads/InGameAds.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

using platform::GameObject;

namespace {

class InGameAdsTest : public ads_test::AdsTest {
 protected:
  void SetUp() override { Build("Gameplay"); }
  void Build(const std::string& name) {
    LoadScene(name, [this](platform::Scene& scene) {
      controller = &scene.CreateObject("GameControll").AddComponent<game::GameControll>();
      indicator = &scene.CreateObject("adTimerImage");
      filler = &scene.CreateObject("Filler", *indicator).AddComponent<platform::Image>();
      // Starts hidden, so an active indicator in a test is the countdown's doing.
      indicator->SetActive(false);
      auto& ads = scene.CreateObject("InGameAds").AddComponent<game::InGameAds>();
      ads.adTime = 25;
      ads.adTimerImage = *indicator;
      ads.filler = *filler;
    });
  }
  game::GameControll* controller = nullptr;
  GameObject* indicator = nullptr;
  platform::Image* filler = nullptr;
};

TEST_F(InGameAdsTest, ShowsTheLastTenSecondsOfEachCycleEmptying) {
  // With adTime at 25 the indicator stays hidden for the first 15 seconds, so 14.9 and 15.1
  // straddle the change.
  engine->RunSeconds(14.9);
  EXPECT_FALSE(indicator->activeSelf());
  engine->RunSeconds(0.2);
  EXPECT_TRUE(indicator->activeSelf());
  // 9.9 of the last 10 seconds remain, which gives 0.99; five seconds later it is 0.49.
  EXPECT_NEAR(filler->fillAmount(), 0.99, 0.01);
  engine->RunSeconds(5);
  EXPECT_NEAR(filler->fillAmount(), 0.49, 0.01);
  engine->RunSeconds(4.8);
  EXPECT_TRUE(indicator->activeSelf());
  engine->RunSeconds(0.2);
  EXPECT_FALSE(indicator->activeSelf()) << "empty: the 25 s cycle starts again";
  EXPECT_EQ(filler->fillAmount(), 1.0f);
  // Now 39.9 seconds in all. The second cycle shows its indicator at 25 + 15 = 40, passed by the
  // next step.
  engine->RunSeconds(14.8);
  EXPECT_FALSE(indicator->activeSelf());
  engine->RunSeconds(0.3);
  EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(InGameAdsTest, FreezesOnceTheLevelIsComplete) {
  // Stops in the middle of the visible part, so both the fill and the indicator could still change
  // if the countdown ran on.
  engine->RunSeconds(20);
  float fill = filler->fillAmount();
  controller->GameCompleted = true;
  engine->RunSeconds(30);
  EXPECT_EQ(filler->fillAmount(), fill);
  EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(InGameAdsTest, RemovingAdsInEitherFormHidesTheCountdownForGood) {
  for (const auto& [name, store] : ads_test::kRemovedAdsForms) {
    SCOPED_TRACE(name);
    platform::PlayerPrefs::SetInt("RemoveAds", 0);
    // Each form gets a freshly built scene with its own name, and its countdown starts from the
    // beginning.
    Build(std::string("Gameplay ") + name);
    engine->RunSeconds(20);
    ASSERT_TRUE(indicator->activeSelf());
    store();
    engine->Frame();
    EXPECT_FALSE(indicator->activeSelf()) << "bought while it counted down";
    engine->RunSeconds(60);
    EXPECT_FALSE(indicator->activeSelf());
  }
}

}  // namespace
