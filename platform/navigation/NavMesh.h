#pragma once
// The walkable mesh of a scene, baked with Recast from the scene's static colliders when the
// scene finishes building (or on first use). Static means: solid, enabled, on an active object,
// without a body or with a kinematic one; objects marked NavMeshIgnore (doors, items, the
// player) and capsule movers are left out. Agent sizes and slope are per-scene settings, set by
// the scene builder before the bake: scene.Extension<NavMesh>().settings.agentRadius = 0.4f.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace platform {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step an agent walks up
  float agentSlope = 45.0f;  // steepest walkable slope, degrees
  float cellSize = 0.0f;     // 0: a third of the agent radius
  float cellHeight = 0.0f;   // 0: half the cell size
};

struct NavMeshHit {
  Vector3 position;
  float distance = 0.0f;
  bool hit = false;
};

struct NavMeshPath {
  std::vector<Vector3> corners;  // start, turning points, end
  bool complete = false;         // false: the end is the nearest reachable point
};

class NavMesh : public SceneExtension {
 public:
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  NavMeshBuildSettings settings;

  // Builds the mesh now from the scene as it stands; false (with a warning) when nothing is
  // walkable.
  bool Bake();
  bool baked() const { return mesh_ != nullptr; }
  // Grows with every bake, so agents know to find their place again.
  uint64_t version() const { return version_; }

  // The nearest mesh point within maxDistance of `point`.
  bool Sample(const Vector3& point, float maxDistance, NavMeshHit& hit);
  // A path over the mesh; to the nearest reachable point when `to` cannot be reached.
  bool Path(const Vector3& from, const Vector3& to, NavMeshPath& path);
  // The mesh surface as triangles (three vertices each), for the debug view.
  std::vector<Vector3> Triangles() const;

  // Detour access for agents; valid while baked().
  dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }
  // Baked on first use when the scene was not baked on load.
  static NavMesh* Of(Scene& scene);

  // The active scene's mesh.
  static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance);
  static std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);
  static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
  static std::vector<Vector3> DebugTriangles();

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  Scene& scene_;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  uint64_t version_ = 0;
  bool bakeTried_ = false;
};

}  // namespace platform
