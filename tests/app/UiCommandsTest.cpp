// drag and set_slider work the interface with the pointer, as a finger would.
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "player/JoystickControll.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// How long the walking axis was pushed fully forward, and whether it ever went back.
struct AxisWatch : Component {
  // Grows only in frames where the axis is pushed past 0.99, so the time the stick takes to reach
  // its rim is left out.
  float forwardSeconds = 0;
  void Update() override {
    if (Input::GetAxis("Vertical") > 0.99f) forwardSeconds += Time::deltaTime();
  }
};

class UiCommandsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Panel", [](Scene& s) {
      GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
      // Volume takes fractions from 0 to 1, while Level runs from 0 to 10. They sit 100 units
      // apart, so a drag on one handle does not start on the other.
      UI::CreateSlider(canvas, "Volume", UI::kCenter, {400, 40}, {0, 100}, 0, 1, 0.5f);
      UI::CreateSlider(canvas, "Level", UI::kCenter, {400, 40}, {0, 0}, 0, 10, 5, true);
      Image& border = UI::CreateImage(canvas, "Stick", UI::kBottomLeft, {200, 200}, {200, 200}, nullptr, Color::white());
      border.rectTransform().pivot = Vector2(0.5f, 0.5f);
      UI::CreateImage(border.gameObject(), "Knob", UI::kCenter, {80, 80}, {0, 0}, nullptr, Color::white());
      border.gameObject().AddComponent<game::JoystickControll>();
      s.CreateObject("Watch").AddComponent<AxisWatch>();
    });
    // One frame runs before any command, so the components are started and the canvas has been
    // through an update.
    engine->Frame();
  }
  int Run(const std::string& script) {
    // The error text is emptied for each script, so a test can compare the whole message; `out`
    // keeps growing.
    err.str("");
    return app::ScriptRunner(*engine).RunText(script, out, err);
  }
  // The name must belong to an object with a Slider, as both lookups are dereferenced at once.
  Slider& SliderNamed(const char* name) { return *GameObject::Find(name)->GetComponent<Slider>(); }
  std::ostringstream out, err;
};

TEST_F(UiCommandsTest, SetSliderDragsTheHandleToTheValue) {
  int changes = 0;
  SliderNamed("Volume").onValueChanged.Add([&](float) { ++changes; });
  ASSERT_EQ(Run("set_slider Volume 0.2\n"), 0) << err.str();
  // The value comes from a pointer position, so it is not exact. The margin allows an error of one
  // unit on a handle path of 300 units.
  EXPECT_NEAR(SliderNamed("Volume").value(), 0.2f, 1.0f / 300);
  EXPECT_GT(changes, 0) << "the slider told its listeners, as under a finger";
  ASSERT_EQ(Run("set_slider Volume 1\nset_slider Level 7\n"), 0) << err.str();
  EXPECT_FLOAT_EQ(SliderNamed("Volume").value(), 1.0f);
  EXPECT_FLOAT_EQ(SliderNamed("Level").value(), 7.0f);
  EXPECT_EQ(Run("set_slider Level 11\n"), 2);
  EXPECT_EQ(err.str(), "line 1: malformed: the slider goes from 0 to 10\n");
  // Stick exists but has no Slider, and that too counts as malformed.
  EXPECT_EQ(Run("set_slider Stick 1\n"), 2);
}

TEST_F(UiCommandsTest, DragPushesTheJoystickWhileHeldAndMovesASlidersHandle) {
  auto& watch = *GameObject::Find("Watch")->GetComponent<AxisWatch>();
  ASSERT_EQ(Run("drag Stick 0 250 0.5\n"), 0) << err.str();
  // Held 0.5 s at the end; the stick reaches full speed at its rim, part way along the drag.
  EXPECT_GE(watch.forwardSeconds, 0.5f);
  // The margin of 12 frames at 60 per second is 0.2 s, for the part of the drag that lies beyond
  // the rim.
  EXPECT_LT(watch.forwardSeconds, 0.5f + 12 / 60.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f) << "let go at the end";
  // The path picks the handle out by its parents, and the quotes are needed for the spaces. Moving
  // 1000 left is more than the slider's width of 400, so the value stops at its minimum.
  ASSERT_EQ(Run("drag \"Volume/Handle Slide Area/Handle\" -1000 0\n"), 0) << err.str();
  EXPECT_EQ(SliderNamed("Volume").value(), 0.0f);
}

}  // namespace
