#pragma once
// The game's scenes, registered by name in build-index order, and the prefabs the game creates
// at run time.
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"

namespace scenes {

struct NamedScene {
  std::string name;
  platform::SceneBuildStep build;
};

// Start, MainMenu and Gameplay: build indexes 0, 1 and 2.
std::vector<NamedScene> GameScenes();

// Registers `list` in its order, then the prefabs.
void Register(platform::SceneManager& manager, const std::vector<NamedScene>& list);

// The game's scenes and the prefabs.
void RegisterAll(platform::SceneManager& manager);

}  // namespace scenes
