#pragma once
// What one camera sees this frame, ready to upload: mesh instances grouped by primitive (solid
// ones near to far, for early depth rejection; blended ones far to near), and billboards for
// particles and the soft halos around glowing things. Built on the CPU without OpenGL.
#include <array>
#include <vector>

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

struct DrawList {
  // Index by PrimitiveType. `mirrored` holds instances with a negative scale, whose triangles
  // face the other way.
  std::array<std::vector<MeshInstance>, kPrimitiveTypeCount> solid;
  std::array<std::vector<MeshInstance>, kPrimitiveTypeCount> mirrored;
  std::vector<TransparentInstance> transparent;  // far to near
  std::vector<BillboardInstance> blended;        // far to near
  std::vector<BillboardInstance> additive;

  size_t solidCount() const;
  void Clear();
};

// `glowSeconds` drives the glow pulse.
void BuildDrawList(const RenderWorld& world, const Camera& camera, const Frustum& frustum, double glowSeconds,
                   DrawList& out);

// Display colour (sRGB-like, as authored) to linear light.
float ToLinear(float display);

}  // namespace platform::window
