// The game's own main menu in the window: a click sent through SDL's event queue on a menu
// button reaches that button.
#include <SDL2/SDL.h>

#include "WindowFixture.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {

TEST_F(WindowTest, AClickOnAMainMenuButtonReachesIt) {
  scenes::RegisterAll(engine->scenes());
  ASSERT_TRUE(engine->scenes().Exists("MainMenu"));
  engine->scenes().LoadScene("MainMenu");
  engine->RunSeconds(1.5);
  platform::GameObject* button = platform::GameObject::Find("LevelsButton");
  ASSERT_NE(button, nullptr) << "the menu shows its buttons";
  platform::Vector2 at = platform::RectTransform::Of(*button).ScreenRect().center();
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(at.x);
    e.button.y = engine->app().screenHeight - 1 - int(at.y);
    SDL_PushEvent(&e);
    engine->RunFrames(2);
  }
  engine->RunFrames(2);
  // "Choose a night" swaps the main screen for the level list.
  EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
}  // namespace window_tests
