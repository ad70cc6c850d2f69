// Keyboard, mouse and window events sent through SDL's own queue reach the game's input as the
// named axes, buttons, keys and the pointer.
#include <SDL2/SDL.h>

#include "WindowFixture.h"

namespace window_tests {
namespace {

class InputMappingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LoadScene("Input", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
  }
  static void Key(SDL_Keycode key, bool down) { PushKey(key, down); }
  static void Button(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  static void Motion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 640;
    e.motion.y = 360;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    SDL_PushEvent(&e);
  }
  // Events are taken at the end of a frame and seen by the game in the next one.
  void Frames() { engine->RunFrames(2); }
  platform::InputState& input() { return engine->input(); }
};

TEST_F(InputMappingTest, KeysDriveAxesButtonsAndNamedKeys) {
  struct Case {
    SDL_Keycode key;
    const char* button;  // nullptr: none
    const char* axis;
    float value;
    const char* name;
  };
  const Case cases[] = {
      {SDLK_w, "LeftPage", "Vertical", 1, "w"},       {SDLK_UP, "LeftPage", "Vertical", 1, "up"},
      {SDLK_s, "RightPage", "Vertical", -1, "s"},     {SDLK_DOWN, "RightPage", "Vertical", -1, "down"},
      {SDLK_a, nullptr, "Horizontal", -1, "a"},       {SDLK_RIGHT, nullptr, "Horizontal", 1, "right"},
      {SDLK_e, "Interact", nullptr, 0, "e"},          {SDLK_q, "Drop", nullptr, 0, "q"},
      {SDLK_c, "Crouch", nullptr, 0, "c"},            {SDLK_SPACE, "Unhide", nullptr, 0, "space"},
      {SDLK_ESCAPE, "Pause", nullptr, 0, "escape"},
  };
  for (const Case& c : cases) {
    Key(c.key, true);
    Frames();
    EXPECT_TRUE(input().GetKey(c.name)) << c.name;
    EXPECT_TRUE(!c.button || input().GetButton(c.button)) << c.name;
    EXPECT_EQ(c.axis ? input().GetAxis(c.axis) : 0.0f, c.value) << c.name;
    Key(c.key, false);
    Frames();
    EXPECT_FALSE(input().GetKey(c.name)) << c.name;
    EXPECT_FALSE(c.button && input().GetButton(c.button)) << c.name;
    EXPECT_EQ(c.axis ? input().GetAxis(c.axis) : 0.0f, 0.0f) << c.name;
  }
  // Opposite keys cancel; a button counts as down in exactly one frame.
  Key(SDLK_a, true);
  Key(SDLK_d, true);
  Key(SDLK_e, true);
  engine->Frame();
  engine->Frame();
  EXPECT_EQ(input().GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(input().GetButtonDown("Interact"));
  engine->Frame();
  EXPECT_TRUE(input().GetButton("Interact"));
  EXPECT_FALSE(input().GetButtonDown("Interact"));
}

// The engine's bindings decide: a rebound key drives its control at once, the old key nothing.
TEST_F(InputMappingTest, KeysFollowTheBindingsAsTheyChange) {
  input().bindings().SetKeys("Forward", {"i"});
  input().bindings().SetKeys("Interact", {"left shift", "f"});
  const struct {
    SDL_Keycode key;
    float vertical;
    bool interact;
  } cases[] = {{SDLK_i, 1, false}, {SDLK_w, 0, false}, {SDLK_LSHIFT, 0, true}, {SDLK_f, 0, true}, {SDLK_e, 0, false}};
  for (const auto& c : cases) {
    Key(c.key, true);
    Frames();
    EXPECT_EQ(input().GetAxis("Vertical"), c.vertical) << SDL_GetKeyName(c.key);
    EXPECT_EQ(input().GetButton("Interact"), c.interact) << SDL_GetKeyName(c.key);
    Key(c.key, false);
    Frames();
  }
  // Two keys of one button: letting go of one keeps it held.
  Key(SDLK_LSHIFT, true);
  Key(SDLK_f, true);
  Frames();
  Key(SDLK_f, false);
  Frames();
  EXPECT_TRUE(input().GetButton("Interact"));
  Key(SDLK_LSHIFT, false);
  Frames();
  EXPECT_FALSE(input().GetButton("Interact"));
}

TEST_F(InputMappingTest, MouseLooksOnlyWhileThePointerIsLocked) {
  // The motion taken at the end of one frame is the look of the next.
  platform::Cursor::SetLockState(platform::CursorLockMode::Locked);
  engine->Frame();  // the window captures the pointer
  Motion(20, -10);
  engine->Frame();
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), 1.0f) << "moving the mouse up looks up";
  engine->Frame();
  EXPECT_EQ(input().GetAxis("Mouse X"), 0.0f) << "no motion, no look";
  // A panel frees the pointer: the mouse moves it instead of the view.
  platform::Cursor::SetLockState(platform::CursorLockMode::None);
  Motion(20, -10);
  engine->Frame();
  EXPECT_EQ(input().GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(input().pointerPosition().x, 640.0f);
}

TEST_F(InputMappingTest, ClicksArePointerPressesFromTheBottomLeft) {
  Button(100, 50, true);
  Frames();
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_EQ(input().pointerPosition().x, 100.0f);
  EXPECT_EQ(input().pointerPosition().y, 720.0f - 1.0f - 50.0f);
  Button(100, 50, false);
  Frames();
  EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(InputMappingTest, TheFirstFingerIsThePointerEvenWhileTheCursorIsLocked) {
  platform::Cursor::SetLockState(platform::CursorLockMode::Locked);
  engine->Frame();
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);  // the joystick corner
  finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);    // a second finger is not the pointer
  Frames();
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_EQ(input().pointerPosition().x, 320.0f);
  EXPECT_EQ(input().pointerPosition().y, 180.0f);
  finger(SDL_FINGERMOTION, 7, 0.3f, 0.75f);
  Frames();
  EXPECT_EQ(input().pointerPosition().x, 384.0f);
  finger(SDL_FINGERUP, 8, 0.9f, 0.1f);
  Frames();
  EXPECT_TRUE(input().GetMouseButton(0));
  finger(SDL_FINGERUP, 7, 0.3f, 0.75f);
  Frames();
  EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(InputMappingTest, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  engine->Frame();
  EXPECT_TRUE(engine->app().quitRequested());
}

}  // namespace
}  // namespace window_tests
