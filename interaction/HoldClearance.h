#pragma once
// Keeps a carried object on the near side of walls: walking up to a wall would otherwise push the
// hand, and what it holds, through to the other side, where a drop leaves it in the next room or
// outside the house.
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace game {

// Puts `held` back at its anchor's pose, then, if a sphere round it swept from `eye` meets
// something solid on `solid` layers before reaching it, pulls it back towards the eye to where
// the sweep stopped.
void KeepClearOfWalls(platform::GameObject& held, const platform::Vector3& eye, platform::LayerMask solid);

}  // namespace game
