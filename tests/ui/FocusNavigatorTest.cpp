// The pad's focus: it moves to the nearest reachable button the way it is pushed, presses it,
// backs out through the marked back button or a blocking panel's, and keeps out of the way of
// the game and the mouse.
#include <map>
#include <string>

#include "UITestScene.h"
#include "platform/ui/BlockingPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

namespace {

using namespace platform;

class FocusNavigatorTest : public ui_test::UITest {
 protected:
  // A B      four buttons in a square, "Back" (marked) below them, and "Covered" under an
  // C D      image drawn over it.
  // Back  Covered
  void SetUp() override {
    SetScreen(1280, 720);
    LoadScene("Focus", [this](Scene& s) {
      canvas_ = &UI::CreateCanvas(s, "Canvas");
      const std::pair<const char*, Vector2> places[] = {{"A", {-200, 100}}, {"B", {200, 100}},  {"C", {-200, -100}},
                                                        {"D", {200, -100}}, {"Back", {-200, -250}}, {"Covered", {200, -250}}};
      for (const auto& [name, at] : places) {
        Button& button = Add(*canvas_, name, at);
        if (std::string(name) == "Back") button.gameObject().AddComponent<CancelButton>();
      }
      UI::CreateImage(*canvas_, "Cover", UI::kCenter, {200, 80}, {200, -250}, nullptr);
    });
  }
  Button& Add(GameObject& parent, const std::string& name, Vector2 at) {
    Button& b = UI::CreateButton(parent, name, UI::kCenter, {160, 60}, at, name);
    b.onClick.Add([this, name] { ++pressed[name]; });
    return b;
  }
  void Pad(const char* button) {
    engine->input().PressButton(button);
    engine->Frame();
  }
  std::string Focused() {
    Selectable* b = engine->System<UISystem>().focused();
    return b ? b->name() : "";
  }

  GameObject* canvas_ = nullptr;
  std::map<std::string, int> pressed;
};

TEST_F(FocusNavigatorTest, APushMovesToTheNearestReachableButtonThatWay) {
  EXPECT_EQ(Focused(), "");
  Pad("UIRight");
  EXPECT_EQ(Focused(), "A") << "the first push shows the top-left button, without moving";
  const struct {
    const char* push;
    const char* to;
  } moves[] = {{"UIRight", "B"}, {"UIRight", "B"}, {"UIDown", "D"}, {"UILeft", "C"}, {"UIDown", "Back"},
               // "Covered" is nearer, but under the image: the next reachable one that way.
               {"UIRight", "D"}, {"UIUp", "B"}, {"UILeft", "A"}, {"UILeft", "A"}};
  for (const auto& m : moves) {
    Pad(m.push);
    EXPECT_EQ(Focused(), m.to) << m.push;
  }
  EXPECT_EQ(pressed.size(), 0u) << "moving presses nothing";
}

TEST_F(FocusNavigatorTest, SubmitPressesTheFocusedButtonAndCancelTheBackButton) {
  Pad("UISubmit");
  EXPECT_EQ(pressed["A"], 0) << "the first press only shows the focus";
  Pad("UISubmit");
  EXPECT_EQ(pressed["A"], 1);
  Pad("UICancel");
  EXPECT_EQ(pressed["Back"], 1);

  // A blocking panel keeps the focus inside and answers the back press itself.
  GameObject& panel = UI::CreateElement(*canvas_, "Panel", UI::kCenter, {600, 200}, {0, 250}).gameObject();
  auto& blocking = panel.AddComponent<BlockingPanel>();
  blocking.backButton = Add(panel, "No", {-150, 0});
  blocking.mainButton = Add(panel, "Yes", {150, 0});
  engine->Frame();
  EXPECT_EQ(Focused(), "Yes") << "a new panel's main button takes the focus";
  Pad("UILeft");
  EXPECT_EQ(Focused(), "No");
  Pad("UIDown");
  EXPECT_EQ(Focused(), "No") << "nothing outside the panel";
  Pad("UICancel");
  EXPECT_EQ(pressed["No"], 1);
  EXPECT_EQ(pressed["Back"], 1);
}

TEST_F(FocusNavigatorTest, LeftAndRightMoveAFocusedSlidersValue) {
  Slider& level = UI::CreateSlider(*canvas_, "Level", UI::kCenter, {300, 30}, {-200, -320}, 0, 100, 50, true);
  float heard = -1;
  level.onValueChanged.Add([&heard](float v) { heard = v; });
  engine->Frame();
  Pad("UIDown");  // shows the focus on A
  for (const char* push : {"UIDown", "UIDown", "UIDown"}) Pad(push);
  ASSERT_EQ(Focused(), "Level");
  const struct {
    const char* push;
    float value;
  } pushes[] = {{"UIRight", 55}, {"UILeft", 50}, {"UILeft", 45}, {"UISubmit", 45}};
  for (const auto& p : pushes) {
    Pad(p.push);
    EXPECT_EQ(level.value(), p.value) << p.push;
    EXPECT_EQ(Focused(), "Level") << p.push;
  }
  EXPECT_EQ(heard, 45) << "the slider tells its listeners";
  Pad("UIUp");
  EXPECT_EQ(Focused(), "Back") << "up and down still move the focus";
}

TEST_F(FocusNavigatorTest, TheGameWithThePointerAndAMousePressPutTheFocusAway) {
  Pad("UIDown");
  ASSERT_EQ(Focused(), "A");
  engine->input().cursorLock = CursorLockMode::Locked;
  Pad("UISubmit");
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(pressed["A"], 0) << "the game has the pad";
  engine->input().cursorLock = CursorLockMode::None;
  Pad("UIDown");
  EXPECT_EQ(Focused(), "A");
  Tap({10, 10});
  EXPECT_EQ(Focused(), "");
}

}  // namespace
