/*
 * Turns the static colliders of a scene into one Detour tile. GatherStaticGeometry collects the
 * triangles; BuildNavMeshData passes them to MakeConfig, which expresses the agent's sizes in grid
 * cells, and to BuildPolygons, which runs the Recast stages. Each stage works on the result of
 * earlier ones, so their order is fixed and a failed one ends the bake with empty data. Recast's
 * intermediate objects sit in Owned and are released on every way out.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <Recast.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform::navigation_detail {

namespace {

// Polygon flag every walkable polygon carries. Recast leaves flags at 0, and Detour's default
// filter refuses polygons without flags.
constexpr unsigned short kWalkableFlag = 1;
// A grid this large would take gigabytes; coarser cells keep a huge scene bakeable.
constexpr long kMostCells = 4096L * 4096L;

// Recast's errors and warnings go to our log.
class BakeContext : public rcContext {
 public:
  BakeContext() : rcContext(true) {}

 protected:
  // Errors and warnings both arrive in the log as warnings. A negative length is treated as an
  // empty message.
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_PROGRESS) return;
    Debug::LogWarning("NavMesh bake: " + std::string(message, size_t(std::max(length, 0))));
  }
};

// The overloads pick the free function that matches each Recast type; these objects come from
// rcAlloc functions and must not go through delete.
struct Freer {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Freer>;

bool LeftOut(const GameObject& object) { return object.GetComponentInParent<NavMeshIgnore>() != nullptr; }

// A mover is itself a Collider, so it has to be excluded by type. A kinematic body is baked where
// it stands at that moment.
bool IsStatic(Collider& collider) {
  if (!collider.enabled() || collider.isTrigger || dynamic_cast<CharacterController*>(&collider)) return false;
  Rigidbody* body = collider.attachedRigidbody();
  return !body || body->isKinematic;
}

rcConfig MakeConfig(const BakeGeometry& geometry, const NavMeshBuildSettings& s) {
  rcConfig config{};
  // The lower limit keeps tiny agents from asking for a huge grid: a radius of 0.1 would give
  // cells of 0.033 and gets 0.05 instead.
  config.cs = s.cellSize > 0.0f ? s.cellSize : std::max(0.05f, s.agentRadius / 3.0f);
  config.ch = s.cellHeight > 0.0f ? s.cellHeight : config.cs * 0.5f;
  config.walkableSlopeAngle = s.agentSlope;
  // Height and radius round up and climb rounds down, so rounding to cells does not let an agent
  // through a gap too small or up a step too high. With the default settings ch is about 0.083,
  // and a climb of 0.4 is 4.8 cells, which becomes 4.
  config.walkableHeight = int(std::ceil(s.agentHeight / config.ch));
  config.walkableClimb = int(std::floor(s.agentClimb / config.ch));
  config.walkableRadius = int(std::ceil(s.agentRadius / config.cs));
  config.maxEdgeLen = int(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Region sizes are counted in cells: isolated regions under 64 cells are dropped, and those
  // under 400 are merged into a neighbour where possible. With cells of 1/6 unit, 64 cells are
  // about 1.8 square units.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  // Detour refuses polygons with more vertices than this.
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  int vertexCount = int(geometry.vertices.size() / 3);
  rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  while (long(config.width) * config.height > kMostCells) {
    config.cs *= 1.5f;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  }
  return config;
}

// Voxelises the triangles and cuts the walkable surface into polygons.
bool BuildPolygons(BakeContext& context, const BakeGeometry& geometry, const rcConfig& config, rcPolyMesh& polygons,
                   rcPolyMeshDetail& detail) {
  int vertexCount = int(geometry.vertices.size() / 3);
  int triangleCount = int(geometry.triangles.size() / 3);
  const float* vertices = geometry.vertices.data();
  const int* triangles = geometry.triangles.data();

  Owned<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                     config.cs, config.ch))
    return false;
  // Areas start at 0, not walkable, and only triangles facing up within the slope limit are
  // marked. The others are still rasterized, so walls and steep faces remain as obstacles.
  std::vector<unsigned char> areas(size_t(triangleCount), 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles, triangleCount,
                          areas.data());
  if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                            config.walkableClimb))
    return false;
  // This filter can make low obstacles walkable, while the next two take walkable spans away at
  // ledges and under low ceilings. It runs first so that the spans it adds are checked by them as
  // well.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    return false;
  // The compact field holds what the later stages need, so the larger structure is released before
  // they allocate.
  solid.reset();
  // Pulls the walkable area back from walls and edges by the agent's radius. Paths can then treat
  // the agent as a point without its body cutting into a wall.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return false;
  // rcBuildRegions grows its regions from this distance field and fails without it.
  if (!rcBuildDistanceField(&context, *compact)) return false;
  if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return false;

  Owned<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    return false;
  if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, polygons)) return false;
  // Adds height detail sampled from the compact field, since the flat polygons alone would miss
  // bumps and slopes inside them.
  return rcBuildPolyMeshDetail(&context, polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               detail);
}

}  // namespace

BakeGeometry GatherStaticGeometry(Scene& scene) {
  BakeGeometry geometry;
  std::vector<Vector3> triangles;
  for (GameObject* object : scene.ObjectsInHierarchyOrder()) {
    if (!object->activeInHierarchy() || LeftOut(*object)) continue;
    for (Collider* collider : object->GetComponents<Collider>())
      if (IsStatic(*collider)) collider->AppendTriangles(triangles);
  }
  for (const Vector3& v : triangles) {
    // The index is taken before the vertex is appended: with 9 floats stored, the next vertex gets
    // index 3. Vertices are not shared, so every three in a row form a triangle.
    geometry.triangles.push_back(int(geometry.vertices.size() / 3));
    geometry.vertices.insert(geometry.vertices.end(), {v.x, v.y, v.z});
  }
  return geometry;
}

NavMeshData BuildNavMeshData(const BakeGeometry& geometry, const NavMeshBuildSettings& settings) {
  // Without vertices there are no bounds to size the grid from.
  if (geometry.triangles.empty()) return {};
  BakeContext context;
  rcConfig config = MakeConfig(geometry, settings);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh());
  Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!polygons || !detail || !BuildPolygons(context, geometry, config, *polygons, *detail) || polygons->npolys == 0)
    return {};
  for (int i = 0; i < polygons->npolys; ++i)
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  // The parameters point into polygons and detail, which must therefore outlive
  // dtCreateNavMeshData; it copies what it needs into the tile.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour wants these in world units, so they come from the settings and not from the cell counts
  // in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  // Vertices are stored in cells, so the sizes must be those the grid was really built with; the
  // ones in settings may be 0.
  params.cs = config.cs;
  params.ch = config.ch;
  // Lets box searches such as findNearestPoly skip most polygons instead of testing each one in
  // the tile.
  params.buildBvTree = true;
  NavMeshData out;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
  return out;
}

}  // namespace platform::navigation_detail
