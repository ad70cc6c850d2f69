#pragma once
// The scene a loader should load. A loader whose scene name is empty or names no registered scene
// would leave the player on its loading screen for good, so it goes to the main menu instead.
#include <string>

namespace platform {
class Component;
}

namespace game {

inline constexpr const char kMainMenuScene[] = "MainMenu";
inline constexpr const char kGameplayScene[] = "Gameplay";

// `sceneName` when it is a registered scene; otherwise logs an error naming the value and the
// loader and returns "MainMenu".
std::string SceneOrMainMenu(const platform::Component& loader, const std::string& sceneName);

}  // namespace game
