#include "platform/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"

namespace platform::physics_detail {

namespace {

constexpr int kRings = 6;       // latitude bands of a round shape, pole to pole (even)
constexpr int kSegments = 12;  // longitude slices

float AxisScale(const Vector3& s, int axis) { return std::abs(s[axis]); }

// Maps a vector given with the capsule axis as Y onto the capsule's real axis.
Vector3 AlongAxis(const Vector3& v, int direction) {
  if (direction == 0) return {v.y, -v.x, v.z};
  if (direction == 2) return {v.x, v.z, -v.y};
  return v;
}

void AddTriangle(std::vector<Vector3>& out, const Pose& pose, Vector3 a, Vector3 b, Vector3 c) {
  for (const Vector3& v : {a, b, c}) out.push_back(pose.position + pose.rotation * v);
}

// Adds a triangle of a round shape given in capsule space (axis along Y), wound outwards, that
// is away from the nearest point of the axis segment [-lift, lift].
void AddRoundTriangle(std::vector<Vector3>& out, const Pose& pose, float lift, int direction, Vector3 a, Vector3 b,
                      Vector3 c) {
  Vector3 centroid = (a + b + c) / 3.0f;
  Vector3 outward = centroid - Vector3(0.0f, std::clamp(centroid.y, -lift, lift), 0.0f);
  if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) std::swap(b, c);
  AddTriangle(out, pose, AlongAxis(a, direction), AlongAxis(b, direction), AlongAxis(c, direction));
}

// A latitude-longitude mesh of a sphere of `radius` whose upper half is raised by `lift` and
// lower half lowered by it: a sphere at lift 0, a capsule otherwise.
void AppendRound(float radius, float lift, int direction, const Pose& pose, std::vector<Vector3>& out) {
  struct Row {
    float polar, offset;
  };
  std::vector<Row> rows;
  for (int ring = 0; ring <= kRings / 2; ++ring) rows.push_back({Mathf::PI * float(ring) / float(kRings), lift});
  for (int ring = kRings / 2; ring <= kRings; ++ring) rows.push_back({Mathf::PI * float(ring) / float(kRings), -lift});
  auto point = [&](const Row& row, int segment) {
    float azimuth = 2.0f * Mathf::PI * float(segment) / float(kSegments);
    return Vector3(radius * std::sin(row.polar) * std::cos(azimuth), radius * std::cos(row.polar) + row.offset,
                   radius * std::sin(row.polar) * std::sin(azimuth));
  };
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    if (rows[r].polar == rows[r + 1].polar && lift <= 0.0f) continue;  // a sphere has no cylinder
    for (int s = 0; s < kSegments; ++s) {
      Vector3 a = point(rows[r], s), b = point(rows[r], s + 1);
      Vector3 c = point(rows[r + 1], s), d = point(rows[r + 1], s + 1);
      // Rows at the poles collapse to a point; their degenerate halves are skipped.
      if (r > 0) AddRoundTriangle(out, pose, lift, direction, a, b, d);
      if (r + 2 < rows.size()) AddRoundTriangle(out, pose, lift, direction, a, d, c);
    }
  }
}

void AppendBox(const Vector3& half, const Pose& pose, std::vector<Vector3>& out) {
  // Each face as two triangles wound so that (b - a) x (c - a) points outwards.
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      int u = (axis + 1) % 3, v = (axis + 2) % 3;
      auto corner = [&](float su, float sv) {
        Vector3 p;
        p[axis] = sign * half[axis];
        p[u] = su * half[u];
        p[v] = sv * half[v];
        return p;
      };
      Vector3 a = corner(-1, -1), b = corner(1, -1), c = corner(1, 1), d = corner(-1, 1);
      Vector3 normal;
      normal[axis] = sign;
      if (Vector3::Dot(Vector3::Cross(b - a, c - a), normal) < 0) std::swap(b, d);
      AddTriangle(out, pose, a, b, c);
      AddTriangle(out, pose, a, c, d);
    }
}

}  // namespace

ColliderGeometry ScaledGeometry(ColliderGeometry g, const Vector3& s) {
  using Kind = ColliderGeometry::Kind;
  if (g.kind == Kind::Box) {
    g.size = {g.size.x * AxisScale(s, 0), g.size.y * AxisScale(s, 1), g.size.z * AxisScale(s, 2)};
  } else if (g.kind == Kind::Sphere) {
    g.radius *= std::max({AxisScale(s, 0), AxisScale(s, 1), AxisScale(s, 2)});
  } else {
    int axis = std::clamp(g.direction, 0, 2);
    g.radius *= std::max(AxisScale(s, (axis + 1) % 3), AxisScale(s, (axis + 2) % 3));
    g.height *= AxisScale(s, axis);
  }
  return g;
}

Pose ShapePose(Collider& collider, bool upright) {
  Transform& t = collider.transform();
  return {t.TransformPoint(collider.center), upright ? Quaternion::identity() : t.rotation()};
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
  using Kind = ColliderGeometry::Kind;
  if (g.kind == Kind::Box) return std::make_unique<btBoxShape>(ToBt(Vector3(g.size * 0.5f)));
  if (g.kind == Kind::Sphere) return std::make_unique<btSphereShape>(g.radius);
  float cylinder = std::max(0.0f, g.height - 2.0f * g.radius);
  if (g.direction == 0) return std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
  if (g.direction == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
  return std::make_unique<btCapsuleShape>(g.radius, cylinder);
}

void AppendShapeTriangles(const ColliderGeometry& g, const Pose& pose, std::vector<Vector3>& out) {
  using Kind = ColliderGeometry::Kind;
  if (g.kind == Kind::Box) {
    AppendBox(g.size * 0.5f, pose, out);
  } else if (g.kind == Kind::Sphere) {
    AppendRound(g.radius, 0.0f, 1, pose, out);
  } else {
    float lift = std::max(0.0f, g.height * 0.5f - g.radius);
    AppendRound(g.radius, lift, std::clamp(g.direction, 0, 2), pose, out);
  }
}

}  // namespace platform::physics_detail
