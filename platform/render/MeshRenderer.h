#pragma once
// Draws a primitive with a material at its object's transform. Shown while the component is
// enabled and its object active in the hierarchy, to cameras whose culling mask has the object's
// layer.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Primitive.h"

namespace platform {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(PrimitiveType mesh, Material material) : mesh(mesh), material(material) {}

  PrimitiveType mesh = PrimitiveType::Box;
  Material material;

  // World-space sphere around the shape, for culling and sorting.
  Vector3 boundsCentre() const;
  float boundsRadius() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  size_t slot_ = size_t(-1);
};

}  // namespace platform
