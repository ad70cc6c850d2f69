/*
 * Drives an on-screen stick with a simulated pointer and checks the axes it publishes and the
 * place of its knob. SetUp builds a 200 pixel ring with a knob inside it and runs a frame so that
 * the layout is ready. A drag takes one frame for the press at the centre and another for the
 * move, and a release needs a frame of its own before its effect can be read.
 */
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "player/JoystickControll.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class JoystickTest : public testing_support::EngineTest {
 protected:
  Ref<game::JoystickControll> stick;
  Ref<Image> knob;
  void SetUp() override {
    LoadScene("Stick", [this](Scene& s) {
      GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
      Image& border = UI::CreateImage(canvas, "Border", UI::kBottomLeft, {200, 200}, {200, 200}, nullptr, Color::white());
      border.rectTransform().pivot = Vector2(0.5f, 0.5f);  // the stick's centre is its origin
      knob = UI::CreateImage(border.gameObject(), "Knob", UI::kCenter, {80, 80}, {0, 0}, nullptr, Color::white());
      stick = border.gameObject().AddComponent<game::JoystickControll>();
    });
    engine->Frame();
  }
  // Asked for anew at each use, in screen pixels, so that pointer positions can be given as
  // offsets from the ring's centre.
  Vector2 Centre() { return stick->gameObject().GetComponent<RectTransform>()->ScreenCenter(); }
};

TEST_F(JoystickTest, DragFarOutsideGivesAUnitValueAndTheKnobAtHalfTheSize) {
  Input::State().SetPointerPosition(Centre());
  Input::State().SetPointerButton(0, true);
  engine->Frame();
  // Far outside the ring, the drag must still belong to the stick, because the press began on it.
  Input::State().SetPointerPosition(Centre() + Vector2(3000, 0));
  engine->Frame();
  EXPECT_NEAR(stick->inputVector.x, 1.0f, 1e-4f);
  EXPECT_NEAR(stick->inputVector.y, 0.0f, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-4f);
  // The knob stops at half the ring's size, 200 / 2 = 100, however far the finger goes.
  EXPECT_NEAR(knob->rectTransform().anchoredPosition.x, 100.0f, 1e-3f);

  Input::State().SetPointerButton(0, false);
  engine->Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(knob->rectTransform().anchoredPosition.x, 0.0f);
}

// The border's radius is 100 and its centre 200 from the screen's left edge.
TEST_F(JoystickTest, FullSpeedAtTheVisibleRimNothingInTheDeadZoneAndEvenInBetween) {
  struct Case {
    const char* name;
    Vector2 finger;  // from the centre, in pixels
    float horizontal;
  };
  // Offsets are divided by the radius of 100, then the dead zone of 0.1 is taken out and the rest
  // stretched to reach 1. Half way gives (0.5 - 0.1) / 0.9, about 0.444, and 8 pixels give 0.08,
  // which is inside the dead zone.
  const Case cases[] = {{"the rim", {100, 0}, 1},
                        {"the rim, to the left", {-100, 0}, -1},
                        {"the screen's left edge", {-200, 0}, -1},
                        {"half way", {50, 0}, (0.5f - 0.1f) / 0.9f},
                        {"the dead zone", {8, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input::State().SetPointerPosition(Centre());
    Input::State().SetPointerButton(0, true);
    engine->Frame();
    Input::State().SetPointerPosition(Centre() + c.finger);
    engine->Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3f);
    // The knob follows the finger itself, not the axis value: at 8 pixels it moves 8 while the
    // axis stays 0. Only the limit at the rim applies to it.
    EXPECT_NEAR(knob->rectTransform().anchoredPosition.x, c.finger.x < -100 ? -100 : c.finger.x, 1e-3f);
    // Each case needs a new press from the centre, so the old one is ended and given a frame to
    // take effect.
    Input::State().SetPointerButton(0, false);
    engine->Frame();
  }
}

TEST_F(JoystickTest, DisablingWhileHeldRemovesTheAxesAndEnablingAddsNewOnes) {
  Input::State().SetPointerPosition(Centre() + Vector2(0, 50));
  Input::State().SetPointerButton(0, true);
  engine->Frame();
  EXPECT_GT(Input::GetAxis("Vertical"), 0.0f);
  // No frame runs before the checks, so the axes must be removed within the call itself.
  stick->SetEnabled(false);
  EXPECT_FALSE(Input::State().VirtualAxisExists("Vertical"));
  EXPECT_FALSE(Input::State().VirtualAxisExists("Horizontal"));
  // Reading an axis that no longer exists gives 0, so movement code needs no check of its own.
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  stick->SetEnabled(true);
  EXPECT_TRUE(Input::State().VirtualAxisExists("Vertical"));
  // The button is still down, yet the new axis starts at 0: the value from before the stick was
  // disabled must not come back.
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  Input::State().SetPointerButton(0, false);
}

}  // namespace
