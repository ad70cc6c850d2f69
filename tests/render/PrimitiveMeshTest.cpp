// The primitive meshes at every detail: triangles face outwards (the renderer culls by winding)
// and the shapes fit their culling spheres and keep their unit sizes.
#include <gtest/gtest.h>

#include "platform/render/Primitive.h"

namespace {
using platform::MeshData;
using platform::MeshDetail;
using platform::PrimitiveType;
using platform::Vector3;

// Both tests loop over this list, so a detail level added to the enum is checked only once it is
// listed here too.
constexpr MeshDetail kDetails[] = {MeshDetail::Full, MeshDetail::Reduced, MeshDetail::Least};

// Compares each triangle's winding with its vertex normals and with the direction from the centre.
// A failed assertion leaves only this helper, so the calling test still goes on to the next
// detail.
void ExpectOutwardsAndWithinTheBounds(PrimitiveType type, const MeshData& mesh) {
  ASSERT_FALSE(mesh.indices.empty());
  // The loop reads indices in threes; a leftover one or two would make it read past the end.
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  int faces = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    // The cross product of two edges points to the side the winding faces, and its length is twice
    // the triangle's area.
    Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    // A triangle without area faces nowhere: its dot products would be about 0 and fail the checks
    // below.
    if (face.magnitude() < 1e-7f) continue;  // the poles of a sphere
    ++faces;
    // The sum is not normalised because only the sign of the dot product matters.
    Vector3 normal = a.normal + b.normal + c.normal;
    EXPECT_GT(Vector3::Dot(face, normal), 0) << "triangle " << i / 3 << " of " << platform::PrimitiveName(type);
    // Outwards also means away from the centre for these convex shapes.
    Vector3 centroid = (a.position + b.position + c.position) / 3.0f;
    // The plane and the quad lie in a plane through the centre, so their centroids are at right
    // angles to the face and the product would be 0.
    if (type != PrimitiveType::Plane && type != PrimitiveType::Quad) {
      EXPECT_GT(Vector3::Dot(face, centroid), 0);
    }
  }
  // Fails a mesh whose triangles were all skipped as having no area.
  EXPECT_GT(faces, 0);
  for (const auto& v : mesh.vertices) {
    EXPECT_LE(v.position.magnitude(), platform::PrimitiveBoundingRadius(type) + 1e-4f);
    EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
  }
}

// The parameter is the shape; the values come from the instantiation at the end.
class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveType> {};

TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardsAndFitTheBounds) {
  for (MeshDetail detail : kDetails) {
    // Adds the detail to failures reported from inside the helper, which does not know it.
    SCOPED_TRACE(int(detail));
    ExpectOutwardsAndWithinTheBounds(GetParam(), platform::PrimitiveMesh(GetParam(), detail));
  }
}

// Measures the largest absolute coordinate on each axis at every detail. Coarse round shapes must
// therefore still have vertices at their full extent.
TEST(PrimitiveMesh, UnitSizes) {
  struct Case {
    PrimitiveType type;
    Vector3 extent;  // half size on each axis
  };
  // These are half sizes: the capsule's 1.0 on Y makes it 2 high and 1 wide.
  const Case cases[] = {
      {PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},    {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
      {PrimitiveType::Plane, {0.5f, 0.0f, 0.5f}},  {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
  };
  for (const Case& c : cases)
    for (MeshDetail detail : kDetails) {
      Vector3 extent;
      for (const auto& v : platform::PrimitiveMesh(c.type, detail).vertices)
        for (int axis = 0; axis < 3; ++axis) extent[axis] = std::max(extent[axis], std::abs(v.position[axis]));
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(extent[axis], c.extent[axis], 1e-4f) << platform::PrimitiveName(c.type) << " detail " << int(detail);
    }
  // Coarser is cheaper: fewer triangles for the round shapes.
  for (PrimitiveType round : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    // The index count stands for the triangle count, three to each. Both steps must be strict, so
    // two details sharing one mesh would fail.
    EXPECT_LT(platform::PrimitiveMesh(round, MeshDetail::Reduced).indices.size(), platform::PrimitiveMesh(round).indices.size());
    EXPECT_LT(platform::PrimitiveMesh(round, MeshDetail::Least).indices.size(),
              platform::PrimitiveMesh(round, MeshDetail::Reduced).indices.size());
  }
  // The plane faces up and the quad faces a camera looking along +Z.
  EXPECT_GT(platform::PrimitiveMesh(PrimitiveType::Plane).vertices[0].normal.y, 0.99f);
  EXPECT_LT(platform::PrimitiveMesh(PrimitiveType::Quad).vertices[0].normal.z, -0.99f);
}

// GoogleTest builds the test names from the lambda's result, so each shape's name must be unique
// and hold only letters, digits and underscores. A shape missing from this list is not tested for
// winding or bounds.
INSTANTIATE_TEST_SUITE_P(AllTypes, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                           PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad),
                         [](const auto& info) { return std::string(platform::PrimitiveName(info.param)); });

}  // namespace
