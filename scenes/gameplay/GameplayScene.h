#pragma once
namespace platform {
class Scene;
}

namespace scenes {

// "Gameplay": the house, the player, the baby, the five nights and the whole gameplay interface.
void BuildGameplay(platform::Scene& scene);

}  // namespace scenes
