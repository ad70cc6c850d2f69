/*
 * Gives the manager a name and a build function for each scene; RegisterAll passes the GameScenes
 * list to Register.
 */
#include "scenes/SceneList.h"

#include "scenes/gameplay/GameplayScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/start/StartScene.h"

namespace scenes {

std::vector<NamedScene> GameScenes() {
  return {{"Start", BuildStartScene}, {"MainMenu", BuildMainMenuScene}, {"Gameplay", BuildGameplay}};
}

void Register(platform::SceneManager& manager, const std::vector<NamedScene>& list) {
  for (const NamedScene& scene : list) manager.Register(scene.name, scene.build);
  // Not tied to the list: a caller passing its own scenes still gets the prefabs.
  RegisterPrefabs();
}

void RegisterAll(platform::SceneManager& manager) { Register(manager, GameScenes()); }

}  // namespace scenes
