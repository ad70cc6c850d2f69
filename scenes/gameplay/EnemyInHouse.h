#pragma once
#include "platform/core/GameObject.h"

namespace game {
class GameControll;
}

namespace scenes {

struct LevelRoots;
struct PlayerRig;
struct Props;

// The thing in the house, one for each night from the second: its body, its patrol of the hall,
// kitchen and nursery, its values for the chosen difficulty, the line the lives and game-over
// screens show, and a creaking board in the hall. Then what the house makes heard and what the
// sitter feels as it nears (a heartbeat, a vignette, the chase music).
void AddEnemies(platform::Scene& scene, LevelRoots& levels, PlayerRig& rig, Props& props,
                game::GameControll& controller);

}  // namespace scenes
