#include "frontend/MainMenu.h"

namespace game {

platform::Ref<MainMenu> MainMenu::instance;

void MainMenu::Awake() { instance = this; }

}  // namespace game
