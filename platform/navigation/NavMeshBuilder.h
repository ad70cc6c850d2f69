#pragma once
// The Recast side of baking: gathering the static geometry of a scene and turning it into
// Detour navigation mesh data.
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace platform {

class Scene;

namespace navigation_detail {

struct BakeGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each
};

// World-space triangles of the colliders the mesh is baked from.
BakeGeometry GatherStaticGeometry(Scene& scene);

// Detour tile data (allocated with dtAlloc, owned by the caller) or empty when nothing is walkable.
struct NavMeshData {
  unsigned char* data = nullptr;
  int size = 0;
};
NavMeshData BuildNavMeshData(const BakeGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace navigation_detail
}  // namespace platform
