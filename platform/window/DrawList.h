#pragma once
// What one camera sees this frame, ready to upload: solid mesh instances near to far (for early
// depth rejection) in runs of one primitive, the rooms' shells after them, blended ones far to
// near, and billboards for particles and the soft halos around glowing things. Built on the CPU
// without OpenGL.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Primitive.h"

namespace platform {
class Camera;
class RenderWorld;
}

namespace platform::window {

struct Frustum;

struct MeshInstance {
  float model[12];    // rows of the 3 x 4 local-to-world matrix
  float normal[9];    // rows of the normal matrix
  float color[4];     // linear rgb, alpha
  float emission[4];  // linear rgb (strength and pulse applied), specular
  // Pattern layer, and its repeats per metre of the world (negative: per unit of the part's
  // own mesh, for patterns that move with their part).
  float surface[2];
};

struct BillboardInstance {
  float position[3];
  float size;   // half width in metres
  float color[4];  // display rgb, alpha
  float halo;   // 0: a particle disc, 1: a soft halo
};

struct TransparentInstance {
  PrimitiveType type;
  float distance;
  MeshInstance instance;
};

// Consecutive solid instances of one primitive, detail and winding: one instanced draw.
struct MeshRun {
  PrimitiveType type;
  MeshDetail detail;  // round shapes drawn small are cut more coarsely
  bool mirrored;      // a negative scale: the triangles face the other way
  size_t first, count;
};

struct DrawList {
  // Solid instances in one near-to-far order across primitives, so what the near ones hide fails
  // the depth test before it is shaded. Within bands of depth the instances are grouped by
  // primitive, to keep the draws few. The largest (walls, floors, ceilings) come last, smallest
  // first: everything else stands in front of them.
  std::vector<MeshInstance> solid;
  std::vector<glm::vec4> solidBounds;  // world centre and radius, one per solid instance
  // One per solid instance: it moves with the camera (the sitter's hands and what they hold).
  std::vector<bool> solidOnCamera;
  std::vector<MeshRun> solidRuns;
  std::vector<TransparentInstance> transparent;  // far to near
  std::vector<BillboardInstance> blended;        // far to near
  std::vector<BillboardInstance> additive;

  size_t solidCount() const { return solid.size(); }
  void Clear();
};

// `glowSeconds` drives the glow pulse. With the world's cell plan, what lies wholly in a room
// the camera cannot see into is left out.
void BuildDrawList(const RenderWorld& world, const Camera& camera, const Frustum& frustum, double glowSeconds,
                   DrawList& out);

// How finely to cut a shape of bounds `radius` at `distance` from the eye, where
// `projectionScale` is the camera's cotangent of half its vertical field of view (0 for an
// orthographic view: full detail).
MeshDetail DetailFor(PrimitiveType type, float radius, float distance, float projectionScale);

// Display colour (sRGB-like, as authored) to linear light.
float ToLinear(float display);

}  // namespace platform::window
