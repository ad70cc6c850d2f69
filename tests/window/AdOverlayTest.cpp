// Ads drawn over the game in the window: banners at their anchors take their own clicks; a
// full-screen ad covers the game, pauses and mutes it, keeps presses and keys from it, and closes
// from its button (a rewarded video early, as a skip) or Esc.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/AdOverlay.h"
#include "tests/fixtures/FixtureRoom.h"

namespace window_tests {
namespace {
using platform::Vector2;
using platform::sdk::AdPosition;

// Works the ads through the window's real path: input goes in as SDL events, the ad service opens
// or closes ads as frames run, and layout() tells where the overlay drew them. The fixture room's
// lamp button shows whether a click got through to the game.
class AdOverlayTest : public WindowTest {
 protected:
  // Press and release queued together: the game sees the whole click in one frame.
  void Click(Vector2 at) const {
    // These only queue events; a test has to run frames afterwards before it can see their effect.
    PushMouseButton(at, true);
    PushMouseButton(at, false);
  }
  static void Key(SDL_Keycode key) {
    PushKey(key, true);
    PushKey(key, false);
  }
  void SetUp() override {
    WindowTest::SetUp();
    LoadScene("FixtureRoom", fixtures::BuildFixtureRoom);
    sdk = &engine->System<platform::sdk::SdkSystem>();
    platform::sdk::SdkOptions& o = sdk->options();
    // Equal bounds fix the latency at 0.2 s, so the 0.5 s waits in this fixture are long enough
    // for a request to finish.
    o.latencyMin = o.latencyMax = 0.2;
    o.fill = 1;
    o.displayFailure = 0;
    o.rewardedSeconds = 15;
    ads = &sdk->ads();
    ads->InitializeSdk();
    engine->RunSeconds(0.5);
    // A fatal failure in SetUp keeps the test body from running against ads that never started.
    ASSERT_TRUE(ads->IsInitialized());
  }
  const platform::window::AdOverlayLayout& layout() { return host->ads().layout(); }
  void ShowInterstitial() {
    ads->LoadInterstitial("inter");
    engine->RunSeconds(0.5);
    ads->ShowInterstitial("inter");
    engine->RunFrames(3);
    // A failed ASSERT leaves only this helper, not the calling test, which is why the tests check
    // layout().fullscreen again before they read through it.
    ASSERT_TRUE(ads->IsFullscreenOpen());
  }
  bool lampLit() { return engine->scenes().GetActiveScene().Find("Lamp/Light")->activeSelf(); }
  // Screen position with y counted upwards, the form that Click() takes.
  Vector2 lampButton() {
    return platform::RectTransform::Of(*platform::GameObject::Find("Canvas/LampButton")).ScreenRect().center();
  }

  platform::sdk::SdkSystem* sdk = nullptr;
  platform::sdk::AdMediation* ads = nullptr;
};

TEST_F(AdOverlayTest, BannersSitAtTheirAnchorsAndTakeTheirClicks) {
  int clicks = 0;
  platform::sdk::Connection clicked =
      ads->Banner.OnAdClickedEvent.Add([&](const std::string&, const platform::sdk::AdInfo&) { ++clicks; });
  ads->CreateBanner("top", AdPosition::TopCenter);
  ads->ShowBanner("top");
  ads->CreateMRec("mrec", AdPosition::BottomLeft);
  ads->ShowMRec("mrec");
  engine->RunSeconds(0.5);
  ASSERT_EQ(layout().banners.size(), 2u);
  // Banners are told apart by unit, so their order in the layout does not matter here. With y
  // upwards, the top banner's upper edge, y + height, meets the screen's 720.
  for (const auto& b : layout().banners) {
    if (b.unit == "top") {
      EXPECT_NEAR(b.rect.center().x, 640, 1);
      EXPECT_NEAR(b.rect.y + b.rect.height, 720, 1);
      EXPECT_NEAR(b.rect.width, 320, 1) << "points are pixels at 1280 x 720";
    } else {
      EXPECT_EQ(b.rect.x, 0);
      EXPECT_EQ(b.rect.y, 0);
      EXPECT_NEAR(b.rect.height, 250, 1);
    }
  }
  Click(layout().banners.front().rect.center());
  engine->RunSeconds(0.2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(engine->input().GetMouseButton(0)) << "the game never saw that press";
  EXPECT_FALSE(ads->IsFullscreenOpen());
}

TEST_F(AdOverlayTest, FullscreenAdPausesMutesAndKeepsTheGameFromInput) {
  // Half speed is set before the ad opens so that the check at the end can tell a restored scale
  // from one merely reset to 1.
  platform::Time::SetTimeScale(0.5f);
  ShowInterstitial();
  ASSERT_TRUE(layout().fullscreen.has_value());
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);
  EXPECT_TRUE(platform::AudioSystem::Current().muted());
  double gameTime = platform::Time::time();
  // Frames go on running for this half second, but at scale 0 they must add nothing to the game
  // time.
  engine->RunSeconds(0.5);
  EXPECT_EQ(platform::Time::time(), gameTime) << "the game stands still behind the ad";

  // Presses and keys meant for the game go nowhere; the picture is the ad, labelled and closable.
  Click(lampButton());
  // The lamp starts lit and a click on its button would put it out, so finding it still lit shows
  // that the click was held back.
  Key(SDLK_e);
  engine->RunFrames(3);
  EXPECT_TRUE(lampLit());
  EXPECT_FALSE(engine->input().GetButton("Interact"));
  platform::window::Picture picture = host->CapturePicture();
  EXPECT_FALSE(picture.IsSingleColour());
  EXPECT_EQ(layout().fullscreen->closeLabel, "Close");
  EXPECT_GE(layout().fullscreen->closeButton.width, 64.0f) << "a thumb-sized close button";

  // The button's place comes from the current layout, and the frames after the click let the
  // overlay close the ad before anything is checked.
  Click(layout().fullscreen->closeButton.center());
  engine->RunFrames(3);
  EXPECT_FALSE(ads->IsFullscreenOpen());
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f) << "the game's own time scale comes back";
  EXPECT_FALSE(platform::AudioSystem::Current().muted());
  // The same click as before, now with no ad in the way, proves that the button does work and that
  // the earlier check meant something.
  Click(lampButton());
  engine->RunFrames(3);
  EXPECT_FALSE(lampLit()) << "after the ad the game takes clicks again";
}

TEST_F(AdOverlayTest, RewardedVideoCountsDownAndCanBeSkippedOrClosedWithEsc) {
  ads->LoadRewardedAd("reward");
  engine->RunSeconds(0.5);
  ads->ShowRewardedAd("reward");
  // Three frames are a small part of the 15 s video, so the close button still offers a skip and
  // the countdown is still running.
  engine->RunFrames(3);
  ASSERT_TRUE(layout().fullscreen.has_value());
  EXPECT_EQ(layout().fullscreen->closeLabel, "Skip");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the number of seconds open.
  EXPECT_EQ(layout().fullscreen->countdown.rfind("Reward in ", 0), 0u) << layout().fullscreen->countdown;
  Key(SDLK_ESCAPE);
  engine->RunFrames(2);
  EXPECT_FALSE(ads->IsFullscreenOpen());
  EXPECT_FALSE(engine->input().GetButton("Pause")) << "the Esc that closed the ad does not pause the game";
}

}  // namespace
}  // namespace window_tests
