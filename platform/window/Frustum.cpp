/*
 * Derives six culling planes from a view-projection matrix and tests spheres against them.
 */
#include "platform/window/Frustum.h"

namespace platform::window {

Frustum Frustum::FromViewProjection(const glm::mat4& m) {
  // Rows of the matrix (glm stores columns).
  glm::vec4 row[4];
  for (int r = 0; r < 4; ++r) row[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
  Frustum f;
  // In clip space a visible point has -w <= x <= w, so row 3 plus or minus row 0 bounds x.
  f.planes[0] = row[3] + row[0];
  f.planes[1] = row[3] - row[0];
  f.planes[2] = row[3] + row[1];
  f.planes[3] = row[3] - row[1];
  f.planes[4] = row[3] + row[2];
  f.planes[5] = row[3] - row[2];
  // Unit normals make the plane test a true distance, comparable with a radius.
  for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
  return f;
}

bool Frustum::Intersects(const Vector3& centre, float radius) const {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), glm::vec3(centre)) + p.w < -radius) return false;
  return true;
}

}  // namespace platform::window
