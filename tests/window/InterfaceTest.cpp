// The interface in the window: texts and buttons are drawn, and a click sent through SDL's event
// queue reaches the button under it.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"
#include "tests/fixtures/FixtureRoom.h"

namespace window_tests {
namespace {
using platform::Vector2;

// A left click at a screen point (origin bottom-left), as the window system would send it.
void Click(Vector2 at, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = int(at.x);
  e.button.y = 720 - 1 - int(at.y);
  SDL_PushEvent(&e);
}

int BrightPixels(const platform::window::Picture& p, const platform::Rect& r, int threshold) {
  int count = 0;
  for (int y = int(r.y); y < int(r.y + r.height); ++y)
    for (int x = int(r.x); x < int(r.x + r.width); ++x) {
      const uint8_t* px = &p.rgb[(size_t(p.height - 1 - y) * p.width + x) * 3];
      if (px[0] > threshold && px[1] > threshold && px[2] > threshold) ++count;
    }
  return count;
}

class InterfaceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LoadScene("FixtureRoom", fixtures::BuildFixtureRoom);
    engine->RunFrames(3);
  }
  platform::Rect RectOf(const std::string& name) {
    return platform::RectTransform::Of(*platform::GameObject::Find(name)).ScreenRect();
  }
};

TEST_F(InterfaceTest, TextAndButtonAreDrawn) {
  platform::window::Picture picture = host->CapturePicture();
  // White letters of the task line; the button's label on its dark backing.
  EXPECT_GT(BrightPixels(picture, RectOf("Canvas/Task"), 200), 500);
  platform::Rect button = RectOf("Canvas/LampButton");
  EXPECT_GT(BrightPixels(picture, button, 200), 300);
  EXPECT_LT(BrightPixels(picture, button, 200), int(button.width * button.height) / 3);
}

TEST_F(InterfaceTest, AClickInTheWindowReachesTheButtonUnderIt) {
  platform::GameObject* light = platform::GameObject::Find("Lamp/Light");
  ASSERT_TRUE(light->activeSelf());
  Vector2 centre = RectOf("Canvas/LampButton").center();
  Click(centre, true);
  engine->RunFrames(2);
  EXPECT_TRUE(engine->input().pointerPressTaken) << "the interface takes the press";
  Click(centre, false);
  engine->RunFrames(2);
  EXPECT_FALSE(light->activeSelf()) << "the button's onClick switched the lamp off";

  // A click beside the button reaches nothing.
  Click(centre + Vector2(-400, 0), true);
  Click(centre + Vector2(-400, 0), false);
  engine->RunFrames(3);
  EXPECT_FALSE(light->activeSelf());
}

// A bar a quarter turned stands upright on screen (the guide arrow is drawn this way).
TEST_F(InterfaceTest, ATurnedImageIsDrawnTurned) {
  platform::GameObject& canvas = *platform::GameObject::Find("Canvas");
  platform::Image& bar = platform::UI::CreateImage(canvas, "Bar", platform::UI::kCenter, {300, 30}, {}, nullptr,
                                                   platform::Color::white());
  bar.raycastTarget = false;
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  engine->RunFrames(2);
  platform::window::Picture picture = host->CapturePicture();
  const platform::Rect above{630, 430, 20, 20}, beside{760, 350, 20, 20};
  EXPECT_EQ(BrightPixels(picture, above, 240), 400) << "the bar reaches up from the centre";
  EXPECT_EQ(BrightPixels(picture, beside, 240), 0) << "and no longer lies across";
}

}  // namespace
}  // namespace window_tests
