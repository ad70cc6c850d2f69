#include "platform/window/SpotShadow.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"

namespace platform::window {

namespace {
// Past this the flashlight is dim and fogged: a shadow there is not worth its casters.
constexpr float kMaxCasterReach = 9.0f;
// A little wider than the cone, so its soft edge is never cut by the map's border.
constexpr float kConeMargin = 6.0f;
constexpr float kNear = 0.1f;
// Walls and floors: what they would shadow lies behind them, out of the eye's sight.
constexpr float kMaxCasterRadius = 2.5f;

bool CastsShadow(PrimitiveType type) { return type != PrimitiveType::Plane && type != PrimitiveType::Quad; }
}  // namespace

SpotShadowView SpotShadowOf(const Light& spot) {
  const Transform& t = spot.transform();
  glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(t.position())) * glm::mat4_cast(glm::quat(t.rotation()));
  // Same conventions as Camera::viewMatrix: our world is left-handed, OpenGL looks down -Z.
  glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
  float range = std::max(spot.range, kNear * 2);
  float angle = std::clamp(spot.spotAngle + kConeMargin, 1.0f, 170.0f);
  glm::mat4 projection = glm::perspective(glm::radians(angle), 1.0f, kNear, range);
  SpotShadowView out;
  out.viewProjection = projection * view;
  out.frustum = Frustum::FromViewProjection(out.viewProjection);
  out.origin = t.position();
  out.casterReach = std::min(range, kMaxCasterReach);
  return out;
}

void ShadowCasters::Clear() {
  instances.clear();
  runs.clear();
}

void SelectShadowCasters(const DrawList& list, const SpotShadowView& view, ShadowCasters& out) {
  out.Clear();
  struct Pick {
    PrimitiveType type;
    MeshDetail detail;
    bool mirrored;
    size_t index;
  };
  std::vector<Pick> picked;
  for (const MeshRun& run : list.solidRuns) {
    if (!CastsShadow(run.type)) continue;
    for (size_t i = run.first; i < run.first + run.count; ++i) {
      // What the sitter holds would throw a shadow over half of what the light falls on.
      if (list.solidOnCamera[i]) continue;
      const glm::vec4& b = list.solidBounds[i];
      Vector3 centre(b.x, b.y, b.z);
      if (Vector3::Distance(centre, view.origin) - b.w > view.casterReach) continue;
      if (b.w > kMaxCasterRadius) continue;
      if (view.frustum.Intersects(centre, b.w)) picked.push_back({run.type, run.detail, run.mirrored, i});
    }
  }
  // One draw per primitive, detail and winding: the map needs no order.
  std::stable_sort(picked.begin(), picked.end(), [](const Pick& a, const Pick& b) {
    return std::tuple(int(a.type), int(a.detail), a.mirrored) < std::tuple(int(b.type), int(b.detail), b.mirrored);
  });
  for (const Pick& p : picked) {
    if (out.runs.empty() || out.runs.back().type != p.type || out.runs.back().detail != p.detail ||
        out.runs.back().mirrored != p.mirrored)
      out.runs.push_back({p.type, p.detail, p.mirrored, out.instances.size(), 0});
    ++out.runs.back().count;
    out.instances.push_back(list.solid[p.index]);
  }
}

}  // namespace platform::window
