#pragma once
// The primitive shapes scenes are built from, as triangle meshes in local space:
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Capsule   height 2 (caps included), diameter 1, along Y, centred
//   Cylinder  height 2, diameter 1, along Y, centred
//   Plane     1 x 1 in XZ at y = 0, facing up (+Y)
//   Quad      1 x 1 in XY at z = 0, facing -Z (towards a camera looking along +Z)
// Triangles wind so that cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };
constexpr int kPrimitiveTypeCount = 6;

// How finely round shapes are cut, for things drawn small: each step keeps the silhouette within
// about a pixel of the true curve at the size it is drawn for (flat shapes are the same at all).
enum class MeshDetail { Full, Reduced, Least };
constexpr int kMeshDetailCount = 3;

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

// Built once per type and detail and kept.
const MeshData& PrimitiveMesh(PrimitiveType type, MeshDetail detail = MeshDetail::Full);
// Radius of a sphere around the local origin that holds the whole shape (for culling).
float PrimitiveBoundingRadius(PrimitiveType type);
const char* PrimitiveName(PrimitiveType type);

}  // namespace platform
