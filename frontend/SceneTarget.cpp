/*
 * Checks a requested scene name against the scene manager and falls back to the main menu, so
 * LoadingScript and SceneLoader pass on a name that exists or the menu's.
 */
#include "frontend/SceneTarget.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace game {

std::string SceneOrMainMenu(const platform::Component& loader, const std::string& sceneName) {
  if (platform::Scenes::Manager().Exists(sceneName)) return sceneName;
  platform::Debug::LogError(loader.name() + ": no scene named \"" + sceneName + "\" to load; loading " +
                            kMainMenuScene + " instead");
  return kMainMenuScene;
}

}  // namespace game
