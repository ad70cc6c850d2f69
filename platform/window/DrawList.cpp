#include "platform/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/CellPlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SurfaceTexture.h"
#include "platform/window/CellVisibility.h"
#include "platform/window/Frustum.h"

namespace platform::window {

namespace {
// Emission at least this strong also gets a halo: lamp bulbs, the enemy's eyes.
constexpr float kHaloEmission = 1.0f;
// Bounds at least this wide are the rooms' walls, floors and ceilings and the largest furniture:
// everything else stands in front of them. They are drawn after it, smallest first (a rug before
// the floor it lies on), so what stands in front of them has laid its depth down and the parts
// of them it hides fail the depth test unshaded. That costs less than a depth pass over them.
constexpr float kBackdropRadius = 2.0f;
constexpr float kBackdropSizeStep = 0.5f;
// Depth bands in which instances are grouped by primitive: near-first to within a band.
constexpr float kBandDepth = 2.0f;
// A round shape's radius on screen, as a share of half the view's height, below which it is cut
// more coarsely: about 22 and 7 pixels at 720 lines, where the coarser cut still keeps its outline
// within a pixel of the full one.
constexpr float kReducedBelow = 0.06f, kLeastBelow = 0.02f;

struct SolidOrder {
  bool backdrop;
  int band;  // of the distance to the nearest point of the bounds; of the size for the backdrop
  int type;
  int detail;
  bool mirrored;
  float depth;
  auto operator<=>(const SolidOrder&) const = default;
};

SolidOrder SolidOrderOf(float distance, float radius, int type, MeshDetail detail, bool mirrored) {
  float depth = std::max(distance - radius, 0.0f);
  bool backdrop = radius >= kBackdropRadius;
  int band = backdrop ? int(radius / kBackdropSizeStep) : int(depth / kBandDepth);
  return {backdrop, band, type, int(detail), mirrored, depth};
}

struct SolidEntry {
  SolidOrder order;
  glm::vec4 bounds;
  bool onCamera;
  MeshInstance instance;
};

void AddToRuns(const SolidEntry& e, std::vector<MeshInstance>& instances, std::vector<MeshRun>& runs) {
  PrimitiveType type = PrimitiveType(e.order.type);
  MeshDetail detail = MeshDetail(e.order.detail);
  bool mirrored = e.order.mirrored;
  if (runs.empty() || runs.back().type != type || runs.back().detail != detail || runs.back().mirrored != mirrored)
    runs.push_back({type, detail, mirrored, instances.size(), 0});
  ++runs.back().count;
  instances.push_back(e.instance);
}

void FillInstance(const MeshRenderer& r, const glm::mat4& m, float pulse, MeshInstance& out) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) out.model[row * 4 + col] = m[col][row];
  glm::mat3 n = glm::inverseTranspose(glm::mat3(m));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out.normal[row * 3 + col] = n[col][row];
  const Material& mat = r.material;
  out.color[0] = ToLinear(mat.color.r);
  out.color[1] = ToLinear(mat.color.g);
  out.color[2] = ToLinear(mat.color.b);
  out.color[3] = mat.color.a;
  float strength = std::max(mat.emissionStrength, 0.0f) * pulse;
  out.emission[0] = ToLinear(mat.emission.r) * strength;
  out.emission[1] = ToLinear(mat.emission.g) * strength;
  out.emission[2] = ToLinear(mat.emission.b) * strength;
  out.emission[3] = std::clamp(mat.specular, 0.0f, 1.0f);
  out.surface[0] = float(int(mat.surface));
  float repeat = SurfaceRepeat(mat.surface);
  out.surface[1] = mat.surface == Surface::Knit ? -repeat : 1.0f / repeat;
}

void AddHalo(const MeshRenderer& r, const Vector3& eye, float pulse, DrawList& out) {
  const Material& mat = r.material;
  Vector3 centre = r.boundsCentre();
  float radius = r.boundsRadius();
  // Pulled towards the eye so the object does not cut the halo in half.
  Vector3 toEye = Vector3(eye - centre).normalized();
  // The shift is capped at half the distance to the eye so the halo never reaches the camera: with
  // radius 1 at distance 1 it moves 0.5, not 0.6.
  Vector3 at = centre + toEye * std::min(radius * 0.6f, Vector3::Distance(eye, centre) * 0.5f);
  float glow = mat.glow ? 0.5f : 0.22f;
  // Strength counts only up to 3: a material without glow at strength 5 gets 3 * 0.22 = 0.66, with
  // a pulse of 1.
  float k = std::min(mat.emissionStrength, 3.0f) * pulse * glow;
  float size = mat.glow ? radius * 2.4f + 0.15f : radius * 3.0f + 0.05f;
  out.additive.push_back({{at.x, at.y, at.z}, size, {mat.emission.r * k, mat.emission.g * k, mat.emission.b * k, 1}, 1});
}

void AddParticles(const ParticleSystem& system, const Vector3& eye, DrawList& out) {
  std::vector<BillboardInstance>& list = system.additive ? out.additive : out.blended;
  for (const Particle& p : system.particles()) {
    Color c = system.ColorAt(p);
    // Particles that have all but faded out would add nothing visible, so they are left out.
    if (c.a <= 0.003f) continue;
    list.push_back({{p.position.x, p.position.y, p.position.z}, system.SizeAt(p), {c.r, c.g, c.b, c.a}, 0});
  }
}
}  // namespace

MeshDetail DetailFor(PrimitiveType type, float radius, float distance, float projectionScale) {
  bool round = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
  if (!round || distance <= radius || projectionScale <= 0) return MeshDetail::Full;
  float share = radius * projectionScale / distance;
  return share < kLeastBelow ? MeshDetail::Least : share < kReducedBelow ? MeshDetail::Reduced : MeshDetail::Full;
}

// Gamma 2, matching the square root the shader ends with.
float ToLinear(float display) {
  // Clamping comes first, so input outside 0..1 cannot give a result outside it; 0.5 becomes 0.25.
  float c = std::clamp(display, 0.0f, 1.0f);
  return c * c;
}

void DrawList::Clear() {
  solid.clear();
  solidBounds.clear();
  solidOnCamera.clear();
  solidRuns.clear();
  transparent.clear();
  blended.clear();
  additive.clear();
}

void BuildDrawList(const RenderWorld& world, const Camera& camera, const Frustum& frustum, double glowSeconds,
                   DrawList& out) {
  out.Clear();
  const Vector3 eye = camera.transform().position();
  const float pulse = GlowPulse(glowSeconds);
  std::vector<SolidEntry> solid;
  const CellPlan* plan = world.cellPlan();
  const glm::mat4 projection = camera.projectionMatrix();
  const CellView cells = SeenCells(plan, eye, projection * camera.viewMatrix());
  // An orthographic view draws everything at one scale: full detail (0).
  const float projectionScale = projection[3][3] == 0.0f ? projection[1][1] : 0.0f;
  for (const MeshRenderer* r : world.renderers()) {
    if (!(camera.cullingMask & (1u << (unsigned(r->gameObject().layer) & 31u)))) continue;
    Vector3 centre = r->boundsCentre();
    float radius = r->boundsRadius();
    if (!frustum.Intersects(centre, radius)) continue;
    if (!cells.everything && !cells.Sees(plan->CellHolding(centre, radius))) continue;
    glm::mat4 m = r->transform().localToWorldMatrix();
    float distance = Vector3::Distance(eye, centre);
    float rendererPulse = r->material.glow ? pulse : 1.0f;
    MeshInstance instance;
    FillInstance(*r, m, rendererPulse, instance);
    int type = int(r->mesh);
    if (r->material.color.a < 0.999f)
      out.transparent.push_back({r->mesh, distance, instance});
    else
      solid.push_back({SolidOrderOf(distance, radius, type, DetailFor(r->mesh, radius, distance, projectionScale),
                                    glm::determinant(glm::mat3(m)) < 0),
                       {centre.x, centre.y, centre.z, radius}, r->transform().IsChildOf(camera.transform()), instance});
    if (r->material.glow || r->material.emissionStrength >= kHaloEmission) AddHalo(*r, eye, rendererPulse, out);
  }
  std::sort(solid.begin(), solid.end(), [](const SolidEntry& a, const SolidEntry& b) { return a.order < b.order; });
  for (const SolidEntry& e : solid) {
    AddToRuns(e, out.solid, out.solidRuns);
    out.solidBounds.push_back(e.bounds);
    out.solidOnCamera.push_back(e.onCamera);
  }
  std::sort(out.transparent.begin(), out.transparent.end(),
            [](const TransparentInstance& a, const TransparentInstance& b) { return a.distance > b.distance; });

  for (const ParticleSystem* p : world.particleSystems())
    if (camera.cullingMask & (1u << (unsigned(p->gameObject().layer) & 31u))) AddParticles(*p, eye, out);
  auto farFirst = [&](const BillboardInstance& a, const BillboardInstance& b) {
    Vector3 pa(a.position[0], a.position[1], a.position[2]), pb(b.position[0], b.position[1], b.position[2]);
    return Vector3(pa - eye).sqrMagnitude() > Vector3(pb - eye).sqrMagnitude();
  };
  std::sort(out.blended.begin(), out.blended.end(), farFirst);
}

}  // namespace platform::window
