/*
 * Drives a slider with the range 0 to 10 in two ways: by calling its setters and by pressing and
 * dragging a pointer across it. SetUp builds the slider on a canvas and records each notified
 * value in the shared changes list. The tests then compare that list with the exact sequence they
 * expect. Because setup and earlier steps may notify too, a test clears the list before each
 * sequence it checks.
 */
#include <cmath>

#include "UITestScene.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"

using namespace platform;

namespace {

class SliderTest : public ui_test::UITest {
 protected:
  void SetUp() override {
    LoadScene("Sliders", [&](Scene& s) {
      GameObject& canvas = UI::CreateCanvas(s, "Canvas");
      slider = &UI::CreateSlider(canvas, "Volume", UI::kCenter, {400, 40}, {}, 0, 10, 0);
      slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    });
  }
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedRoundedForWholeNumbersAndNotifiesOnlyOnChange) {
  struct Case { bool whole; float set, value; };
  for (Case c : {Case{false, 3.4f, 3.4f}, {false, -2.0f, 0.0f}, {false, 12.0f, 10.0f}, {true, 3.4f, 3.0f},
                 {true, 3.6f, 4.0f}, {true, 12.0f, 10.0f}, {false, std::nanf(""), 0.0f}}) {
    slider->SetWholeNumbers(c.whole);
    // Starts away from each expected result, so a SetValue that did nothing would fail. The last
    // case shows that NaN ends up as the minimum, 0.
    slider->SetValueWithoutNotify(5.5f);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.value) << c.set << (c.whole ? " whole" : "");
  }

  slider->SetWholeNumbers(false);
  slider->SetValueWithoutNotify(2.0f);
  changes.clear();
  slider->SetValue(7.0f);
  slider->SetValue(7.0f);
  // 50 is clamped to 10, which differs from the held 7 and so notifies once.
  slider->SetValue(50.0f);
  slider->SetValue(50.0f);  // still 10
  EXPECT_EQ(changes, (std::vector<float>{7.0f, 10.0f}));

  changes.clear();
  slider->SetValue(2.5f);
  slider->SetWholeNumbers(true);  // rounds the held value, which is a change
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 3.0f}));
  // Lowering the maximum pulls the held 3 down to 2.
  slider->SetMaxValue(2.0f);
  EXPECT_EQ(slider->value(), 2.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueUnderThePointerAndMoveFillAndHandle) {
  slider->SetWholeNumbers(true);
  changes.clear();
  Rect area = slider->GetComponent<RectTransform>()->ScreenRect();
  float y = area.center().y;
  // A quarter of the width is 2.5, rounded to 3; 0.72 gives 7.2, rounded to 7; three widths along
  // is clamped to 10. The release adds no fourth entry.
  Press({area.x + area.width * 0.25f, y});
  MoveTo({area.x + area.width * 0.72f, y});
  MoveTo({area.x + area.width * 3.0f, y});  // far right of the slider
  Release({area.x + area.width * 3.0f, y});
  EXPECT_EQ(changes, (std::vector<float>{3.0f, 7.0f, 10.0f}));

  slider->SetValue(4.0f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.4f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, 0.4f);
  Rect fill = slider->fillRect->ScreenRect();
  EXPECT_NEAR(fill.width, 400 * 0.4f, 1e-3f);

  slider->interactable = false;
  // This point would give 9 on a slider that takes input; the value has to stay 4.
  Press({area.x + area.width * 0.9f, y});
  Release({area.x + area.width * 0.9f, y});
  EXPECT_EQ(slider->value(), 4.0f);
}

}  // namespace
