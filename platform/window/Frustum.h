#pragma once
// The six planes of a camera's view volume, for culling spheres.
#include <glm/glm.hpp>

#include "platform/core/Math.h"

namespace platform::window {

struct Frustum {
  glm::vec4 planes[6];  // inside: dot(plane.xyz, p) + plane.w >= 0

  // From an OpenGL-style view-projection matrix.
  static Frustum FromViewProjection(const glm::mat4& viewProjection);
  bool Intersects(const Vector3& centre, float radius) const;
};

}  // namespace platform::window
