#include "platform/render/Primitive.h"

#include <array>
#include <cmath>

namespace platform {

namespace {
// Enough for round shapes of furniture size; every vertex costs on a software rasteriser, and
// a small triangle nearly as much as a large one.
struct Tessellation {
  int segments;  // around the Y axis (a multiple of 4 keeps the unit sizes exact)
  int rings;     // pole to pole on a sphere (even: the equator is a ring)
};
constexpr Tessellation kTessellations[kMeshDetailCount] = {{16, 10}, {12, 6}, {8, 4}};

void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Every triangle is turned, if needed, to face the way its vertex normals point, so no
// generator below has to get the winding right by hand.
void OrientOutwards(MeshData& m) {
  // Testing i + 2 instead of subtracting from size() keeps an empty index list from wrapping
  // around.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex& a = m.vertices[m.indices[i]];
    const MeshVertex& b = m.vertices[m.indices[i + 1]];
    const MeshVertex& c = m.vertices[m.indices[i + 2]];
    Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    Vector3 normal = a.normal + b.normal + c.normal;
    // Swapping two corners reverses the winding without touching the vertices, which neighbouring
    // triangles may share.
    if (Vector3::Dot(face, normal) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

// Appends its own four corners, so faces that meet at an edge share no vertices and each keeps its
// flat normal. u and v should be unit vectors, as halfU and halfV set the size.
void AddFace(MeshData& m, Vector3 normal, Vector3 u, Vector3 v, Vector3 centre, float halfU, float halfV) {
  uint32_t base = uint32_t(m.vertices.size());
  for (auto [su, sv] : std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}})
    m.vertices.push_back({centre + u * (su * halfU) + v * (sv * halfV), normal});
  AddQuad(m, base, base + 1, base + 2, base + 3);
}

MeshData Box() {
  MeshData m;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      Vector3 n = axes[axis] * sign;
      // Both signs use the same u and v, so opposite faces start with the same winding and
      // OrientOutwards has to turn one of each pair.
      AddFace(m, n, axes[(axis + 1) % 3], axes[(axis + 2) % 3], n * 0.5f, 0.5f, 0.5f);
    }
  return m;
}

// A surface of revolution about Y from a profile of (radius, y, normal radial part, normal y).
struct ProfilePoint {
  float radius, y, nr, ny;
};

void Revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  uint32_t base = uint32_t(m.vertices.size());
  for (const ProfilePoint& p : profile)
    for (int s = 0; s <= segments; ++s) {
      float angle = 2.0f * Mathf::PI * float(s) / float(segments);
      float cx = std::cos(angle), cz = std::sin(angle);
      m.vertices.push_back({{p.radius * cx, p.y, p.radius * cz}, Vector3(p.nr * cx, p.ny, p.nr * cz).normalized()});
    }
  const uint32_t row = uint32_t(segments) + 1;
  for (size_t r = 0; r + 1 < profile.size(); ++r)
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
      uint32_t a = base + uint32_t(r) * row + s;
      AddQuad(m, a, a + 1, a + row + 1, a + row);
    }
}

// Half a sphere's profile from the equator to a pole, shifted by `y0`.
void Hemisphere(std::vector<ProfilePoint>& out, float y0, float radius, float pole, bool towardsPole, int rings) {
  const int steps = rings / 2;
  for (int i = 0; i <= steps; ++i) {
    int k = towardsPole ? i : steps - i;
    float a = 0.5f * Mathf::PI * float(k) / steps;
    float nr = std::cos(a), ny = std::sin(a) * pole;
    out.push_back({radius * nr, y0 + radius * ny, nr, ny});
  }
}

MeshData Sphere(Tessellation t) {
  std::vector<ProfilePoint> profile;
  Hemisphere(profile, 0, 0.5f, -1, false, t.rings);
  profile.pop_back();  // the equator is shared
  Hemisphere(profile, 0, 0.5f, 1, true, t.rings);
  MeshData m;
  Revolve(m, profile, t.segments);
  return m;
}

MeshData Capsule(Tessellation t) {
  std::vector<ProfilePoint> profile;
  Hemisphere(profile, -0.5f, 0.5f, -1, false, t.rings);
  Hemisphere(profile, 0.5f, 0.5f, 1, true, t.rings);
  MeshData m;
  Revolve(m, profile, t.segments);
  return m;
}

void Cap(MeshData& m, float y, float ny, int segments) {
  uint32_t centre = uint32_t(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, {0, ny, 0}});
  for (int s = 0; s <= segments; ++s) {
    float angle = 2.0f * Mathf::PI * float(s) / float(segments);
    m.vertices.push_back({{0.5f * std::cos(angle), y, 0.5f * std::sin(angle)}, {0, ny, 0}});
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

MeshData Cylinder(Tessellation t) {
  MeshData m;
  Revolve(m, {{0.5f, -1.0f, 1, 0}, {0.5f, 1.0f, 1, 0}}, t.segments);
  Cap(m, 1.0f, 1.0f, t.segments);
  Cap(m, -1.0f, -1.0f, t.segments);
  return m;
}

MeshData Plane() {
  MeshData m;
  AddFace(m, Vector3::up(), Vector3::right(), Vector3::forward(), Vector3::zero(), 0.5f, 0.5f);
  return m;
}

MeshData Quad() {
  MeshData m;
  AddFace(m, Vector3::back(), Vector3::right(), Vector3::up(), Vector3::zero(), 0.5f, 0.5f);
  return m;
}

MeshData Build(PrimitiveType type, Tessellation t) {
  MeshData m;
  switch (type) {
    case PrimitiveType::Box: m = Box(); break;
    case PrimitiveType::Sphere: m = Sphere(t); break;
    case PrimitiveType::Capsule: m = Capsule(t); break;
    case PrimitiveType::Cylinder: m = Cylinder(t); break;
    case PrimitiveType::Plane: m = Plane(); break;
    case PrimitiveType::Quad: m = Quad(); break;
  }
  OrientOutwards(m);
  return m;
}
}  // namespace

const MeshData& PrimitiveMesh(PrimitiveType type, MeshDetail detail) {
  using Details = std::array<MeshData, kMeshDetailCount>;
  static const std::array<Details, kPrimitiveTypeCount> meshes = [] {
    std::array<Details, kPrimitiveTypeCount> all;
    for (int i = 0; i < kPrimitiveTypeCount; ++i)
      for (int d = 0; d < kMeshDetailCount; ++d) all[i][d] = Build(PrimitiveType(i), kTessellations[d]);
    return all;
  }();
  return meshes[int(type)][int(detail)];
}

// Values are rounded up so that no corner sticks out: the box's half diagonal is sqrt(0.75) =
// 0.86603, the cylinder's rim lies at sqrt(1 + 0.25) = 1.11803.
float PrimitiveBoundingRadius(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box: return 0.8661f;
    case PrimitiveType::Sphere: return 0.5f;
    case PrimitiveType::Capsule: return 1.0f;
    case PrimitiveType::Cylinder: return 1.1181f;
    case PrimitiveType::Plane:
    case PrimitiveType::Quad: return 0.7072f;
  }
  return 1.0f;
}

const char* PrimitiveName(PrimitiveType type) {
  // The order must match PrimitiveType, whose value is the index.
  static const char* names[] = {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
  return names[int(type)];
}

}  // namespace platform
