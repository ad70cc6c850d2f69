/*
 * Bakes a navigation mesh sized to the mover on first use, keeps it for later calls, and sums path
 * lengths.
 */
#include "app/SitterPath.h"

#include "platform/physics/CharacterController.h"

namespace app {

using namespace platform;

NavMesh* SitterNavMesh::For(const CharacterController& mover) {
  if (!mesh_ || bakedRadius_ != std::optional(mover.radius)) {
    mesh_ = std::make_unique<NavMesh>(scene_);
    // Copied first, so that the mover's own sizes below override the scene's agent.
    if (NavMesh* own = scene_.FindExtension<NavMesh>()) mesh_->settings = own->settings;
    NavMeshBuildSettings& s = mesh_->settings;
    s.agentRadius = mover.radius + kMargin;
    s.agentHeight = mover.height;
    s.agentClimb = mover.stepOffset;
    s.agentSlope = mover.slopeLimit;
    s.cellSize = 0;  // a third of the radius
    s.cellHeight = 0;
    bakedRadius_ = mover.radius;
    mesh_->Bake();
  }
  return mesh_->baked() ? mesh_.get() : nullptr;
}

float PathLength(const NavMeshPath& path) {
  float length = 0;
  // Starts at the second corner, so an empty or single-corner path has length 0.
  for (size_t i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
  return length;
}

}  // namespace app
