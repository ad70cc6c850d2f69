#pragma once
// The flashlight's shadow, worked out on the CPU: the light's view volume and which solid
// instances of a camera's draw list cast into its depth map. The map is drawn by ShadowMap.
#include <vector>

#include <glm/glm.hpp>

#include "platform/window/DrawList.h"
#include "platform/window/Frustum.h"

namespace platform {
class Light;
}

namespace platform::window {

struct SpotShadowView {
  glm::mat4 viewProjection{1.0f};  // world to the light's clip space
  Frustum frustum{};
  Vector3 origin;
  float casterReach = 0;  // instances farther from the light than this cast nothing
};

SpotShadowView SpotShadowOf(const Light& spot);

// What draws into the map, grouped by primitive and winding. Planes and quads are skipped: they
// are floors, ceilings and decals, which receive shadows but would only cast from behind; so are
// walls and floors (bounds wider than 2.5 m).
struct ShadowCasters {
  std::vector<MeshInstance> instances;
  std::vector<MeshRun> runs;
  void Clear();
};

void SelectShadowCasters(const DrawList& list, const SpotShadowView& view, ShadowCasters& out);

}  // namespace platform::window
