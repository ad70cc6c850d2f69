/*
 * Uploads one indexed mesh for each pair of primitive type and detail, and draws many copies of it
 * in one call. Create fills the table once through Upload, with a GL context current. Draw then
 * looks a mesh up and points its per-instance attributes into a buffer that the caller has filled
 * with MeshInstance records. Vertex data uses attributes 0 and 1 and instance data 2 to 10, and
 * the shaders must agree with that numbering.
 */
#include "platform/window/MeshBuffers.h"

#include <cstddef>

#include "platform/window/DrawList.h"

namespace platform::window {

MeshBuffers::~MeshBuffers() {
  for (auto& details : meshes_)
    for (Mesh& m : details) {
      if (!m.vao) continue;
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vertices);
      glDeleteBuffers(1, &m.indices);
    }
}

void MeshBuffers::Create() {
  for (int t = 0; t < kPrimitiveTypeCount; ++t)
    for (int d = 0; d < kMeshDetailCount; ++d) Upload(PrimitiveMesh(PrimitiveType(t), MeshDetail(d)), meshes_[t][d]);
  glBindVertexArray(0);
}

void MeshBuffers::Upload(const MeshData& data, Mesh& m) {
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glGenBuffers(1, &m.indices);
  // This binding is stored in the vertex array, which is why Draw binds no index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(), GL_STATIC_DRAW);
  m.indexCount = GLsizei(data.indices.size());
  // Switched on here with one step per instance; Draw sets the pointers, since they depend on the
  // buffer and the first instance.
  for (GLuint a = 2; a <= 10; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
}

void MeshBuffers::Draw(PrimitiveType type, MeshDetail detail, GLuint instanceBuffer, size_t firstInstance,
                       size_t count) {
  if (count == 0) return;
  Mesh& m = meshes_[int(type)][int(detail)];
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // OpenGL 3.3 has no base instance, so the instance attributes point at the first one.
  const size_t stride = sizeof(MeshInstance);
  // With firstInstance 3 the attributes start three strides in, so the draw's instance 0 reads
  // record 3.
  const size_t base = firstInstance * stride;
  auto at = [&](size_t offset) { return reinterpret_cast<void*>(base + offset); };
  // An attribute holds at most four floats, so the matrices go in by rows: model as three of 16
  // bytes in 2 to 4, normal as three of 12 bytes in 5 to 7.
  for (GLuint row = 0; row < 3; ++row)
    glVertexAttribPointer(2 + row, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, model) + row * 16));
  for (GLuint row = 0; row < 3; ++row)
    glVertexAttribPointer(5 + row, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, normal) + row * 12));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, color)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, emission)));
  glVertexAttribPointer(10, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, surface)));
  glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

}  // namespace platform::window
