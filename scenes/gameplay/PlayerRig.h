#pragma once
// The player: a capsule body with the first-person view, the flashlight, two hands, the
// interaction ray and the inventory. One builder for the house and for every test room, so a
// walk, a crouch or a reach tested in a room is the night's.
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
  platform::Ref<game::Interact> ray;  // empty until AddInteractRay
  platform::Ref<platform::Camera> camera;
  platform::Ref<platform::Transform> spawn;
};

// The sitter at its spawn point ("playerSpawnPoint"): "Player" (capsule mover, voice, inventory,
// controller with the night's speeds and heights, footsteps) with "PlayerCamera", the pivot the
// controller turns and lowers, and under it "Eye" (the main camera, its sway and hit clips, the
// two hands "HandRight" and "HandArms"). No ray, no flashlight and an empty items table.
PlayerRig BuildSitter(platform::Scene& scene, const platform::Vector3& spawnPosition, float spawnYaw);

// The interaction ray on the sitter's eye, reaching as far as in the house, past the sitter and
// what it holds, for objects tagged "Interactable".
game::Interact& AddInteractRay(PlayerRig& rig);

// The house's sitter: BuildSitter with the ray, the flashlight and the house's items.
PlayerRig BuildPlayerRig(platform::Scene& scene, const platform::Vector3& spawnPosition, float spawnYaw);

}  // namespace scenes
