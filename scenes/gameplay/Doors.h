#pragma once
// The doors of the house with their behaviour: two plain doors, the living room's key lock, the
// bedroom's two padlocks and the closet's number dial.
#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "scenes/gameplay/House.h"

namespace game {
class Door;
class Lock;
}  // namespace game

namespace scenes {

struct HouseDoors {
  std::map<std::string, platform::Ref<game::Door>> doors;
  std::vector<platform::Ref<game::Lock>> padlocks;
  platform::Ref<platform::GameObject> dial;
};

HouseDoors BuildDoors(platform::Scene& scene, const house::Shell& shell);

}  // namespace scenes
