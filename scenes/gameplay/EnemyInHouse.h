#pragma once
#include "platform/core/GameObject.h"

namespace game {
class GameControll;
}

namespace scenes {

struct PlayerRig;
struct Props;

// The thing in the house, for one night: its body, its patrol of the hall, kitchen and nursery,
// the line the lives and game-over screens show, and a creaking board in the hall it hears.
void AddEnemy(platform::Scene& scene, platform::GameObject& levelRoot, int level, PlayerRig& rig, Props& props,
              game::GameControll& controller);

// What the house makes heard, once for all nights: the sitter's footsteps, the doors, every item
// but the baby where it lands, and the baby's crying.
void AddHouseNoises(platform::Scene& scene, PlayerRig& rig, Props& props);

}  // namespace scenes
