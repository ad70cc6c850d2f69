#pragma once
// Paths for the sitter's own capsule. The scene's mesh is baked for whatever walks it (the
// enemy may be wider or narrower), so the sitter gets a mesh of its own, baked from the same
// scene for its radius, step and slope the first time a script asks for a path.
#include <memory>
#include <optional>

#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"

namespace platform {
class CharacterController;
}

namespace app {

class SitterNavMesh : public platform::SceneExtension {
 public:
  explicit SitterNavMesh(platform::Scene& scene) : scene_(scene) {}

  // Clearance kept between the capsule and walls beyond its radius, for steering that cuts a
  // corner by a few centimetres.
  static constexpr float kMargin = 0.05f;

  // The mesh for this mover, baked now if it was not yet (or for another size); null when the
  // scene has nothing walkable.
  platform::NavMesh* For(const platform::CharacterController& mover);

 private:
  platform::Scene& scene_;
  std::unique_ptr<platform::NavMesh> mesh_;
  std::optional<float> bakedRadius_;  // the radius mesh_ was baked for
};

// Length of a path along its corners.
float PathLength(const platform::NavMeshPath& path);

}  // namespace app
