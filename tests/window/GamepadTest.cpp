// A game controller in the real window: SDL's virtual joystick with a game controller mapping,
// its sticks and buttons set through SDL. The left stick walks, the right stick looks, a button
// crouches; unplugging it stops the walk; in the menu the pad moves a focus, A presses, B backs out.
#include <SDL2/SDL.h>

#include <string>

#include "WindowFixture.h"
#include "gamecontrol/GameControll.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "player/PlayerController.h"
#include "scenes/SceneList.h"
#include "support/WalkRoom.h"

namespace window_tests {
namespace {

using namespace platform;

class GamepadTest : public WindowTest {
 protected:
  window::WindowOptions Options() const override { return {960, 540}; }
  void SetUp() override {
    // The private X server gives the window no keyboard focus, and SDL keeps pad events from a
    // window without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    WindowTest::SetUp();
    engine->app().SetQualityLevel(0);
    CurrentLog().ClearCapture();
    Plug();
  }
  void TearDown() override {
    Unplug();
    WindowTest::TearDown();
  }
  // A virtual pad, and the mapping that makes it a game controller: buttons in SDL's order,
  // the sticks and triggers on axes 0..5.
  void Plug() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_), guid, sizeof guid);
    std::string mapping = std::string(guid) +
                          ",Test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                          "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
                          "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
    ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    engine->RunFrames(3);
  }
  void Unplug() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    joystick_ = nullptr;
    device_ = -1;
    if (engine) engine->RunFrames(3);
  }
  void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
  void Hold(SDL_GameControllerButton button, bool held) {
    SDL_JoystickSetVirtualButton(joystick_, button, held ? SDL_PRESSED : SDL_RELEASED);
  }
  // A press and release, each seen by the game for two frames.
  void Press(SDL_GameControllerButton button) {
    for (bool held : {true, false}) {
      Hold(button, held);
      engine->RunFrames(2);
    }
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : CurrentLog().lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  Selectable* Focused() const { return engine->System<UISystem>().focused(); }
  GameObject& Find(const std::string& path) {
    GameObject* object = engine->scenes().GetActiveScene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }

  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamepadTest, TheSticksWalkAndLookAButtonCrouchesAndUnpluggingStops) {
  EXPECT_TRUE(Logged("Gamepad connected"));
  LoadScene("WalkRoom", [](Scene& s) { testing_support::BuildWalkRoom(s); });
  engine->input().cursorLock = CursorLockMode::Locked;  // as during play
  engine->RunFrames(2);
  Transform& body = GameObject::Find("Player")->transform();
  auto& player = *body.gameObject().GetComponent<game::PlayerController>();
  Vector3 start = body.position();

  Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed away from the player: forward
  engine->RunSeconds(0.6);
  EXPECT_GT(body.position().z - start.z, 0.8f) << "the left stick walks forward";

  float yaw = body.eulerAngles().y;
  Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  engine->RunSeconds(0.3);
  Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
  float turned = std::fmod(body.eulerAngles().y - yaw + 360.0f, 360.0f);
  EXPECT_GT(turned, 10.0f) << "the right stick turns the view right";
  EXPECT_LT(turned, 120.0f);

  Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_TRUE(player.crouch) << "Y crouches";

  // Unplugged while walking: the walk stops, and the game says so.
  Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
  engine->RunSeconds(0.3);
  Unplug();
  EXPECT_TRUE(Logged("Gamepad removed"));
  Vector3 before = body.position();
  engine->RunSeconds(0.5);
  EXPECT_LT(Vector3::Distance(body.position(), before), 0.05f) << "no walking on after the pad is gone";
  // Plugged in again, it walks again.
  Plug();
  Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
  engine->RunSeconds(0.4);
  EXPECT_GT(Vector3::Distance(body.position(), before), 0.3f);
}

TEST_F(GamepadTest, InTheMenuThePadMovesAFocusPressesAndGoesBack) {
  scenes::RegisterAll(engine->scenes());
  engine->scenes().LoadScene("MainMenu");
  engine->RunSeconds(1.0);
  EXPECT_EQ(Focused(), nullptr) << "no focus before the pad is used";
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_NE(Focused(), nullptr) << "the first press shows the focus";
  EXPECT_EQ(Focused()->name(), "NewGameButton") << "New game, the first usable button of the menu";
  // Down the menu's column until Settings has the focus.
  for (int i = 0; i < 8 && Focused()->name() != "SettingsButton"; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(Focused()->name(), "SettingsButton");
  std::string shot = OutputPath("pad-focus.png"), error;
  EXPECT_TRUE(host->Capture(shot, error)) << error;

  Press(SDL_CONTROLLER_BUTTON_A);
  GameObject& settings = Find("SettingsPanel");
  EXPECT_TRUE(settings.activeInHierarchy()) << "A pressed Settings";
  engine->RunFrames(2);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_TRUE(Focused()->transform().IsChildOf(settings.transform())) << "the focus follows to the settings screen";
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(settings.activeInHierarchy()) << "B went back";
  EXPECT_TRUE(Find("MenuPanal").activeInHierarchy());
}

// In the night Start pauses; on the pause panel the pad's focus starts on its main button, moves
// to Resume and A presses it; Start and then B resumes as well.
TEST_F(GamepadTest, InTheNightStartPausesAndThePadWorksThePausePanel) {
  scenes::RegisterAll(engine->scenes());
  PlayerPrefs::SetInt("SelectedLevel", 0);
  PlayerPrefs::SetInt("1stTime", 1);
  engine->scenes().LoadScene("Gameplay");
  engine->RunFrames(6);
  ASSERT_TRUE(game::GameControll::instance);
  GameObject& pause = Find("HUD/pausePanel");
  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(pause.activeInHierarchy()) << "Start paused";
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_NE(Focused(), nullptr);
  EXPECT_TRUE(Focused()->transform().IsChildOf(pause.transform())) << "the focus stays on the panel";
  GameObject& resume = Find("HUD/pausePanel/ResumeButton");
  for (int i = 0; i < 6 && Focused()->name() != "ResumeButton"; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_EQ(&Focused()->gameObject(), &resume);
  std::string shot = OutputPath("pad-pause.png"), error;
  EXPECT_TRUE(host->Capture(shot, error)) << error;
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(pause.activeInHierarchy()) << "A pressed Resume";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  engine->RunFrames(2);
  EXPECT_EQ(Focused(), nullptr) << "no focus while playing";

  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(pause.activeInHierarchy());
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(pause.activeInHierarchy()) << "B is the panel's way back";
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace window_tests
