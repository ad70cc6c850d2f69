#pragma once
// A room to walk in: the house's sitter at the south end facing north, a wall across the middle
// with open ends and a crate behind it, and in the east a closed booth whose only way in is shut
// by a door with a prize inside.
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/gameplay/PlayerRig.h"

namespace testing_support {

inline platform::GameObject& Box(platform::Scene& s, const std::string& name, platform::Vector3 size,
                                 platform::Vector3 at) {
  platform::GameObject& box = s.CreateObject(name);
  box.AddComponent<platform::BoxCollider>().size = size;
  box.transform().SetPosition(at);
  return box;
}

inline void BuildWalkRoom(platform::Scene& s) {
  using namespace platform;
  Box(s, "Floor", {24, 1, 24}, {0, -0.5f, 0});
  Box(s, "Wall", {8, 3, 0.2f}, {0, 1.5f, 0});
  Box(s, "Crate", {0.5f, 0.5f, 0.5f}, {0, 0.25f, 3});
  // The booth: x 6..10, z -2..2, its door in the west side.
  Box(s, "BoothNorth", {4.2f, 3, 0.2f}, {8, 1.5f, 2});
  Box(s, "BoothSouth", {4.2f, 3, 0.2f}, {8, 1.5f, -2});
  Box(s, "BoothEast", {0.2f, 3, 4.2f}, {10, 1.5f, 0});
  Box(s, "BoothWestA", {0.2f, 3, 1.4f}, {6, 1.5f, -1.3f});
  Box(s, "BoothWestB", {0.2f, 3, 1.4f}, {6, 1.5f, 1.3f});
  Box(s, "Door", {0.1f, 2.2f, 1.2f}, {6, 1.1f, 0}).AddComponent<NavMeshIgnore>();
  Box(s, "Prize", {0.3f, 0.3f, 0.3f}, {8.5f, 0.15f, 0});

  scenes::BuildSitter(s, {0, 0.95f, -6}, 0);
}

}  // namespace testing_support
