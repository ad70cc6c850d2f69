// The Movement choice: a fixed stick walks only from its own ring; a floating one comes under the
// thumb wherever it lands in its area, walks from there, keeps its whole ring on the screen, and
// goes home when the thumb lifts.
#include "common/PrefKeys.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "player/FloatingStick.h"
#include "player/JoystickControll.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

const Vector2 kHome{180, 180};  // the stick's centre, 220 across

class FloatingStickTest : public testing_support::EngineTest {
 protected:
  Ref<game::JoystickControll> stick;
  // Builds the scene and runs one frame. Tests store the preference first and call this
  // afterwards, so the components start with the chosen mode; that is why it is not done in SetUp.
  void Build() {
    LoadScene("Stick", [this](Scene& s) {
      GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
      Image& area = UI::CreateImage(canvas, "Area", UI::kBottomLeft, {560, 480}, {}, nullptr, Color::clear());
      Image& border = UI::CreateImage(canvas, "Border", UI::kBottomLeft, {220, 220}, kHome, nullptr, Color::white());
      // With the pivot in the middle, the anchored position is the ring's centre and can be
      // compared directly with the thumb's position.
      border.rectTransform().pivot = {0.5f, 0.5f};
      UI::CreateImage(border.gameObject(), "Knob", UI::kCenter, {80, 80}, {}, nullptr, Color::white());
      stick = border.gameObject().AddComponent<game::JoystickControll>();
      // The transparent area, 560 by 480 from the bottom left corner, receives the press; the
      // component on it is given the stick it has to move.
      area.gameObject().AddComponent<game::FloatingStick>().stick = stick;
    });
    engine->Frame();
  }
  Vector2 StickAt() { return RectTransform::Of(stick->gameObject()).anchoredPosition; }
  void Press(Vector2 at) {
    // The position is set before the button, so the press begins at this point and not where the
    // pointer was last.
    Input::State().SetPointerPosition(at);
    Input::State().SetPointerButton(0, true);
    engine->Frame();
  }
  void MoveTo(Vector2 at) {
    Input::State().SetPointerPosition(at);
    engine->Frame();
  }
  void Lift() {
    Input::State().SetPointerButton(0, false);
    engine->Frame();
  }
};

TEST_F(FloatingStickTest, AFloatingStickComesUnderTheThumbAndGoesHomeAfter) {
  PlayerPrefs::SetInt(game::keys::kControls, game::FloatingStick::kFloating);
  Build();
  // Inside the area but well outside the resting ring, which reaches only to x = 290. A fixed
  // stick would not notice this press.
  const Vector2 thumb{420, 330};
  Press(thumb);
  EXPECT_NEAR(StickAt().x, thumb.x, 1e-3f);
  EXPECT_NEAR(StickAt().y, thumb.y, 1e-3f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "the thumb is at the centre";
  // 110 is the ring's radius. Measured from the home position the thumb would be far beyond the
  // rim, so the check before this move is the one that proves the centre followed.
  MoveTo(thumb + Vector2(110, 0));
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-3f) << "full at the rim, measured from where it landed";
  Lift();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(StickAt(), kHome);

  // The radius is 110, so the centre may not come closer than that to the left or bottom edge:
  // both 20 and 15 are raised to 110.
  Press({20, 15});
  EXPECT_EQ(StickAt(), Vector2(110, 110)) << "near the corner the ring stays whole on the screen";
  Lift();
}

TEST_F(FloatingStickTest, AFixedStickStaysAndIgnoresPressesBesideIt) {
  for (int stored : {game::FloatingStick::kFixed, 7}) {  // a stray value reads as fixed
    SCOPED_TRACE(stored);
    PlayerPrefs::SetInt(game::keys::kControls, stored);
    Build();
    Press({420, 330});
    // The same drag that gives a floating stick its full value must give nothing here, because the
    // press did not begin on the ring.
    MoveTo({530, 330});
    EXPECT_EQ(StickAt(), kHome);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Lift();
  }
}

}  // namespace
