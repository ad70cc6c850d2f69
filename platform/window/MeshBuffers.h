#pragma once
// The primitive meshes on the GPU, one vertex array per type, drawn instanced from a shared
// per-frame instance buffer.
#include <array>

#include <epoxy/gl.h>

#include "platform/render/Primitive.h"

namespace platform::window {

class MeshBuffers {
 public:
  MeshBuffers() = default;
  ~MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;

  void Create();
  // Draws `count` instances of `type` whose data starts at `firstInstance` in the instance buffer.
  void Draw(PrimitiveType type, MeshDetail detail, GLuint instanceBuffer, size_t firstInstance, size_t count);

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  static void Upload(const MeshData& data, Mesh& m);
  std::array<std::array<Mesh, kMeshDetailCount>, kPrimitiveTypeCount> meshes_{};
};

}  // namespace platform::window
