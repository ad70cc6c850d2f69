#pragma once
// The player: a capsule body with the first-person view, the flashlight, two hands, the
// interaction ray and the inventory.
#include "platform/core/GameObject.h"

namespace platform {
class Camera;
}
namespace game {
class Interact;
class Inventory;
class PlayerController;
}  // namespace game

namespace scenes {

// Item ids of the house; the table of hands is built from them.
namespace items {
inline constexpr int kBaby = 1;
inline constexpr int kNappy = 2;
inline constexpr int kLivingRoomKey = 3;
inline constexpr int kPadlockKey = 4;
inline constexpr int kBottle = 5;  // item 5 guides the player to the washing place
inline constexpr int kMusicSheet = 6;
}  // namespace items

struct PlayerRig {
  platform::Ref<game::PlayerController> player;
  platform::Ref<game::Inventory> inventory;
  platform::Ref<game::Interact> ray;
  platform::Ref<platform::Camera> camera;
  platform::Ref<platform::Transform> spawn;
};

// The sitter's walking and crouching speeds and heights as the house plays them; fixtures that
// walk the sitter take them too, so a walk tested there is the night's walk.
void TuneSitter(game::PlayerController& player);

PlayerRig BuildPlayerRig(platform::Scene& scene, const platform::Vector3& spawnPosition, float spawnYaw);

}  // namespace scenes
