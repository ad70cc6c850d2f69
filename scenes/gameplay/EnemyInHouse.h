#pragma once
#include "platform/core/GameObject.h"

namespace game {
class GameControll;
}

namespace scenes {

struct PlayerRig;
struct Props;

// The thing in the house, for one night: its body, its patrol of the hall, kitchen and nursery,
// and a creaking board in the hall that calls it.
void AddEnemy(platform::Scene& scene, platform::GameObject& levelRoot, int level, PlayerRig& rig, Props& props,
              game::GameControll& controller);

}  // namespace scenes
