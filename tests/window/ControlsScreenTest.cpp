// The controls screen in the real window: a key button clicked with the mouse waits for a key
// typed on the keyboard, both through SDL's event queue; the night then walks with the new key
// and no longer with the old one. A key another action has is refused on screen.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {

using namespace platform;

class ControlsScreenTest : public WindowTest {
 protected:
  window::WindowOptions Options() const override { return {960, 540}; }
  void SetUp() override {
    WindowTest::SetUp();
    engine->app().SetQualityLevel(0);
    scenes::RegisterAll(engine->scenes());
  }
  GameObject& Find(const std::string& path) {
    GameObject* object = engine->scenes().GetActiveScene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  void Click(const std::string& path) { ClickAt(RectTransform::Of(Find(path)).ScreenRect().center()); }
  std::string TextOf(const std::string& path) { return Find(path).GetComponentInChildren<Text>(true)->text; }
  void Type(SDL_Keycode key) {
    for (bool down : {true, false}) {
      PushKey(key, down);
      engine->RunFrames(2);
    }
  }
  // How far the sitter walks while `key` is held for a second, along where it faced.
  float WalkedWith(SDL_Keycode key) {
    Transform& body = Find("Player").transform();
    Vector3 from = body.position(), facing = body.forward();
    PushKey(key, true);
    engine->RunSeconds(1.0);
    PushKey(key, false);
    engine->RunFrames(4);
    return Vector3::Dot(body.position() - from, facing);
  }
};

TEST_F(ControlsScreenTest, AKeyReboundWithMouseAndKeyboardWalksTheSitterInTheNight) {
  engine->scenes().LoadScene("MainMenu");
  engine->RunSeconds(1.0);
  Click("SettingsButton");
  Click("ControlsButton");
  ASSERT_TRUE(Find("ControlsPanel").activeInHierarchy());
  EXPECT_EQ(TextOf("KeyForward0"), "W");

  Click("KeyForward0");
  EXPECT_EQ(TextOf("KeyForward0"), "New key");
  Type(SDLK_i);
  EXPECT_EQ(TextOf("KeyForward0"), "I");
  EXPECT_EQ(TextOf("ControlsMessage"), "Walk forward is now on I.");
  EXPECT_EQ(PlayerPrefs::GetString("KeyForward"), "i|up");

  // Taken: refused, with the reason on screen, and the old key kept.
  Click("KeyDrop0");
  Type(SDLK_e);
  EXPECT_EQ(TextOf("ControlsMessage"), "E is already Interact: Drop keeps Q.");
  EXPECT_EQ(TextOf("KeyDrop0"), "Q");
  EXPECT_FALSE(PlayerPrefs::HasKey("KeyDrop"));

  PlayerPrefs::SetInt("SelectedLevel", 0);
  PlayerPrefs::SetInt("1stTime", 1);
  engine->scenes().LoadScene("Gameplay");
  engine->RunSeconds(3.6);  // the sitter is held until the fade is over
  ASSERT_TRUE(game::GameControll::instance);
  EXPECT_LT(std::abs(WalkedWith(SDLK_w)), 0.05f) << "W walks no more";
  EXPECT_GT(WalkedWith(SDLK_i), 0.8f) << "I walks forward";
  Type(SDLK_ESCAPE);
  ASSERT_TRUE(Find("HUD/pausePanel").activeInHierarchy());
  EXPECT_EQ(TextOf("HUD/pausePanel/Keys").substr(0, 13), "I A S D walk ") << "the pause panel lists the new key";
}

}  // namespace
}  // namespace window_tests
