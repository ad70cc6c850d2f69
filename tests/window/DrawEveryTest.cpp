// A window that draws one frame in three still takes SDL's events every frame.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "platform/window/FrameStats.h"

namespace window_tests {
namespace {

class DrawEveryTest : public WindowTest {
 protected:
  platform::window::WindowOptions Options() const override {
    platform::window::WindowOptions options{320, 180};
    options.drawEvery = 3;
    return options;
  }
};

TEST_F(DrawEveryTest, DrawsOneFrameInThreeAndReadsInputInEach) {
  LoadScene("Still", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
  engine->RunFrames(3 * platform::window::FrameStats::kWarmUpFrames + 2);  // to a drawn frame, past the warm-up
  const int drawn = host->stats().count();
  for (int frame = 1; frame <= 3; ++frame) {
    // The key pressed, then let go, between two frames that are not drawn alike.
    PushKey(SDLK_e, true);
    engine->Frame();
    engine->Frame();
    EXPECT_TRUE(engine->input().GetKey("e")) << "frame " << frame;
    PushKey(SDLK_e, false);
    engine->Frame();
    engine->Frame();
    EXPECT_FALSE(engine->input().GetKey("e")) << "frame " << frame;
  }
  EXPECT_EQ(host->stats().count() - drawn, 4) << "twelve frames, four pictures";
}

}  // namespace
}  // namespace window_tests
