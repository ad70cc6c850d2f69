#pragma once
// Every scene of the build, registered by name in build-index order, and the prefabs the game
// creates at run time.
namespace platform {
class SceneManager;
}

namespace scenes {

void RegisterAll(platform::SceneManager& manager);

}  // namespace scenes
