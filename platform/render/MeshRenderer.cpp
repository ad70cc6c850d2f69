/*
 * Gives a mesh its bounding sphere and keeps it listed in the render world while enabled.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

Vector3 MeshRenderer::boundsCentre() const { return transform().position(); }

float MeshRenderer::boundsRadius() const {
  Vector3 s = transform().lossyScale();
  // Mirrored axes have negative scale, hence abs; a scale of (1, -3, 2) multiplies the radius by
  // 3, enough for any rotation.
  float largest = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  return PrimitiveBoundingRadius(mesh) * largest;
}

void MeshRenderer::OnEnable() { RenderWorld::Of(Engine::Current()).Add(*this); }
void MeshRenderer::OnDisable() { RenderWorld::Of(Engine::Current()).Remove(*this); }

}  // namespace platform
