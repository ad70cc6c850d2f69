#pragma once
// The enemy as a scene places it: a tall thin body on the walking mesh with its head, eyes,
// audio, animation controller (idle, walk with footstep events, look-around, the open and the
// bed strikes with the blow event), look-at and tuned values. The scene gives the player and the
// waypoints; the enemy starts on waypoint 0.
//
//   game::Enemy& enemy = game::BuildEnemyRig(scene, player, wayPoints);
//   enemy.doorsLayer = platform::LayerMask(1u << kDoorLayer);
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Object.h"

namespace platform {
class Scene;
class Transform;
}  // namespace platform

namespace game {

class Enemy;
class PlayerController;

// Parameters "Magnitude", "Patrol", "HitID" (0 open strike, 1 bed), trigger "HitPlayer".
platform::AnimatorControllerPtr EnemyAnimatorController();

Enemy& BuildEnemyRig(platform::Scene& scene, PlayerController& player,
                     const std::vector<platform::Ref<platform::Transform>>& wayPoints);

}  // namespace game
