#pragma once
// What the rooms of the house hand on to the controller, the levels and the enemy.
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform
namespace game {
class BabyBehaviour;
class GameControll;
class HidePlace;
class Inventory;
}  // namespace game

namespace scenes {

struct PlayerRig;

struct Props {
  platform::Ref<platform::GameObject> baby;
  platform::Ref<game::BabyBehaviour> babyState;
  platform::Ref<platform::AudioSource> babyCry;
  platform::Ref<platform::Collider> chairMesh, babyCotMesh, changingTableMesh;
  platform::Ref<platform::AudioSource> pianoPlay;
  platform::Ref<platform::GameObject> book, bookLeftPage, bookRightPage;
  platform::Ref<platform::Transform> pianoSeat;
  platform::Ref<platform::Transform> level3BabyPlace;
  std::vector<platform::Ref<game::HidePlace>> hidePlaces;
  // Named spots the levels use for highlights and guides ("Crib", "Basin", "Book", ...): the
  // centre of the target, where a glow is put.
  std::map<std::string, platform::Ref<platform::Transform>> targets;
  // Where the baby may reappear after a vanish, by name.
  std::map<std::string, platform::Ref<platform::Transform>> babyPlaces;
  // Holds the fifth night's vanish volumes (under that night's objects).
  platform::Ref<platform::GameObject> vanishVolumes;
  // Patrol waypoints, one or more per room, in room order.
  std::vector<platform::Ref<platform::Transform>> waypoints;
};

// Every room's furniture, items and care spots.
void BuildKitchen(platform::Scene& scene, PlayerRig& rig, Props& props);
void BuildNursery(platform::Scene& scene, PlayerRig& rig, Props& props);
void BuildLivingRoom(platform::Scene& scene, PlayerRig& rig, Props& props);
void BuildBedroom(platform::Scene& scene, PlayerRig& rig, Props& props);
void BuildClosetAndHall(platform::Scene& scene, PlayerRig& rig, Props& props);
// The baby, at its place in the nursery.
void BuildBaby(platform::Scene& scene, Props& props);

}  // namespace scenes
