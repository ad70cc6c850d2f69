#pragma once
// The flashlight's depth map: its casters drawn from the light into a small depth texture,
// which the mesh shader reads with a depth comparison: four taps filtered by the sampler, or at
// the lowest quality with a map the nearest tap, for about a tenth of the frame on a software
// rasteriser.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace platform::window {

class GlProgram;
class MeshBuffers;
struct ShadowCasters;

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  void Create();
  // Draws the casters into a `size` x `size` map read `smooth` or by the nearest tap, with
  // `depthOnly` (the depth shaders); leaves the map's framebuffer and viewport bound.
  void Render(const ShadowCasters& casters, const glm::mat4& lightViewProjection, int size, bool smooth,
              const GlProgram& depthOnly, MeshBuffers& meshes);
  void Bind(GLenum unit) const;
  // World to map coordinates (xy in 0..1, z the depth to compare), for the mesh shader.
  const glm::mat4& lookup() const { return lookup_; }

 private:
  void Resize(int size);
  void SetFilter(bool smooth);
  void ApplyFilter() const;  // to the bound map

  GLuint framebuffer_ = 0, depth_ = 0, instances_ = 0;
  int size_ = 0;
  bool smooth_ = true;
  glm::mat4 lookup_{1.0f};
};

}  // namespace platform::window
