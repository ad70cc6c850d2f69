/*
 * Bakes a scene's static geometry into a Detour mesh and answers nearest-point and path queries on
 * it. The static functions work on the active scene and go through Of, which bakes on first use,
 * so the first query can be far slower than later ones. Mesh, query and filter belong together and
 * are replaced only by a bake.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace platform {

namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMostPathPolygons = 512;

// Detour takes points as three consecutive floats, so this relies on x, y and z lying next to each
// other in Vector3.
const float* Raw(const Vector3& v) { return &v.x; }
Vector3 FromRaw(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(Scene& scene) : scene_(scene) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Bake() {
  bakeTried_ = true;
  // The query points into the mesh and is dropped first. The old mesh is gone even if this bake
  // fails, and version_ rises either way.
  query_.reset();
  mesh_.reset();
  ++version_;
  navigation_detail::BakeGeometry geometry = navigation_detail::GatherStaticGeometry(scene_);
  navigation_detail::NavMeshData data = navigation_detail::BuildNavMeshData(geometry, settings);
  if (!data.data) {
    Debug::LogWarning("NavMesh: scene '" + scene_.name() + "' has no walkable surface");
    return false;
  }
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  // With DT_TILE_FREE_DATA the mesh takes over the data once init succeeds. On failure the data
  // still has to be freed here; after success it goes with the mesh, also when the query fails
  // below.
  if (!mesh || dtStatusFailed(mesh->init(data.data, data.size, DT_TILE_FREE_DATA))) {
    dtFree(data.data);
    Debug::LogError("NavMesh: Detour refused the baked mesh of scene '" + scene_.name() + "'");
    return false;
  }
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return false;
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  filter_ = std::make_unique<dtQueryFilter>();
  return true;
}

NavMesh* NavMesh::Of(Scene& scene) {
  NavMesh& mesh = scene.Extension<NavMesh>();
  // A failed bake is not repeated on each query; after that only a direct call to Bake tries
  // again.
  if (!mesh.baked() && !mesh.bakeTried_) mesh.Bake();
  return mesh.baked() ? &mesh : nullptr;
}

bool NavMesh::Sample(const Vector3& point, float maxDistance, NavMeshHit& hit) {
  hit = {};
  // Written as a negation so that NaN is rejected along with zero and negative distances.
  if (!baked() || !(maxDistance > 0.0f)) return false;
  Vector3 extents(maxDistance, maxDistance, maxDistance);
  dtPolyRef ref = 0;
  Vector3 nearest;
  // Detour can report success without finding a polygon, so the reference is tested too.
  if (dtStatusFailed(query_->findNearestPoly(Raw(point), Raw(extents), filter_.get(), &ref, &nearest.x)) || !ref)
    return false;
  float distance = Vector3::Distance(point, nearest);
  // The search covers a box, whose corners reach beyond the radius: for a distance of 2 they are
  // about 3.46 away.
  if (distance > maxDistance) return false;
  hit = {nearest, distance, true};
  return true;
}

bool NavMesh::Path(const Vector3& from, const Vector3& to, NavMeshPath& path) {
  path = {};
  if (!baked()) return false;
  // Generous boxes: an agent's start is near the mesh, a destination may be far off it.
  Vector3 near(2.0f, 4.0f, 2.0f), far(1000.0f, 1000.0f, 1000.0f);
  dtPolyRef startRef = 0, endRef = 0;
  Vector3 start, end;
  query_->findNearestPoly(Raw(from), Raw(near), filter_.get(), &startRef, &start.x);
  query_->findNearestPoly(Raw(to), Raw(near), filter_.get(), &endRef, &end.x);
  // Only the destination gets the wide search; a start with no mesh inside the small box fails.
  if (!endRef) query_->findNearestPoly(Raw(to), Raw(far), filter_.get(), &endRef, &end.x);
  if (!startRef || !endRef) return false;
  dtPolyRef polygons[kMostPathPolygons];
  int count = 0;
  dtStatus status =
      query_->findPath(startRef, endRef, Raw(start), Raw(end), filter_.get(), polygons, &count, kMostPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  // If the destination cannot be reached, the path ends on the last polygon found, so the end
  // point is moved to the spot there closest to the target.
  if (polygons[count - 1] != endRef) query_->closestPointOnPoly(polygons[count - 1], Raw(to), &end.x, nullptr);
  float corners[kMostPathPolygons * 3];
  int cornerCount = 0;
  query_->findStraightPath(Raw(start), Raw(end), polygons, count, corners, nullptr, nullptr, &cornerCount,
                           kMostPathPolygons);
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromRaw(&corners[i * 3]));
  // A partial path still returns true, so callers that need to arrive must check complete.
  path.complete = polygons[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  return !path.corners.empty();
}

std::vector<Vector3> NavMesh::Triangles() const {
  std::vector<Vector3> out;
  if (!baked()) return out;
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      // Off-mesh connections are links between two points and have no surface to draw.
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      const dtPolyDetail& detail = tile->detailMeshes[p];
      for (int i = 0; i < detail.triCount; ++i) {
        // Each detail triangle takes four bytes: three vertex indices and a byte of edge flags.
        const unsigned char* triangle = &tile->detailTris[(detail.triBase + i) * 4];
        for (int k = 0; k < 3; ++k) {
          int v = triangle[k];
          // Indices below vertCount name the polygon's own corners, later ones its extra detail
          // vertices: with 4 corners, index 5 is the detail vertex at vertBase + 1.
          const float* vertex = v < poly.vertCount ? &tile->verts[poly.verts[v] * 3]
                                                   : &tile->detailVerts[(detail.vertBase + v - poly.vertCount) * 3];
          out.push_back(FromRaw(vertex));
        }
      }
    }
  }
  return out;
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance) {
  NavMesh* mesh = Of(Scenes::Active());
  // Cleared here as well, because Sample does not run when the scene has no mesh.
  hit = {};
  return mesh && mesh->Sample(point, maxDistance, hit);
}

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance) {
  NavMeshHit hit;
  if (!SamplePosition(point, hit, maxDistance)) return std::nullopt;
  return hit.position;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
  NavMesh* mesh = Of(Scenes::Active());
  path = {};
  return mesh && mesh->Path(from, to, path);
}

std::vector<Vector3> NavMesh::DebugTriangles() {
  NavMesh* mesh = Of(Scenes::Active());
  return mesh ? mesh->Triangles() : std::vector<Vector3>{};
}

}  // namespace platform
