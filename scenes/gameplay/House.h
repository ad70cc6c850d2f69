#pragma once
// The house's shell: floors, ceilings, walls with door openings, a lamp in every room, and the
// door models in their frames. Behaviour (doors, switches, tasks) is added by the gameplay scene.
#include <map>
#include <string>

#include "platform/core/GameObject.h"

namespace scenes::house {

struct Shell {
  platform::Ref<platform::GameObject> root;
  // Per room name: the object holding the room's lamp light (hide it to switch off).
  std::map<std::string, platform::Ref<platform::GameObject>> lights;
  // Per door name ("KitchenDoor", "NurseryDoor", "LivingDoor", "BedroomDoor", "ClosetDoor"):
  // the door model, its hinge "Leaf" turning about Y.
  std::map<std::string, platform::Ref<platform::GameObject>> doors;
};

// The layer every solid part of the house is on (the ray of the interaction ignores nothing of it).
inline constexpr int kHouseLayer = 0;

Shell BuildShell(platform::Scene& scene);

}  // namespace scenes::house
