/*
 * Draws coloured lines and triangles over a finished 3D scene. Create builds the shader program
 * and vertex layout once and must succeed before Draw; Draw sets the blend and depth state and
 * passes each point list to Submit, which uploads and draws it at once. All of it, the destructor
 * included, needs the GL context to be current.
 */
#include "platform/window/DebugDraw.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/window/Shaders.h"

namespace platform::window {

DebugDraw::~DebugDraw() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool DebugDraw::Create(std::string& error) {
  if (!program_.Build(shaders::kDebugVertex, shaders::kDebugFragment, "", error)) return false;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  // The attribute pointers record the buffer bound at this moment, so the bind above has to come
  // first.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  return true;
}

void DebugDraw::Submit(GLenum mode, const std::vector<Vector3>& points, const Color& color) {
  if (points.empty()) return;
  vertices_.clear();
  vertices_.reserve(points.size());
  for (const Vector3& p : points) vertices_.push_back({p.x, p.y, p.z, color.r, color.g, color.b, color.a});
  // Both lists share one buffer; each upload replaces its whole contents.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(mode, 0, GLsizei(vertices_.size()));
}

void DebugDraw::Draw(const glm::mat4& viewProjection, const std::vector<Vector3>& lines,
                     const std::vector<Vector3>& triangles) {
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array's state, yet Submit uploads through
  // it, so it is bound here too.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is tested but not written, so the translucent mesh cannot hide the lines drawn after it.
  glDepthMask(GL_FALSE);
  // Lifted a little off the floor so the mesh does not fight the surface it lies on.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  Submit(GL_TRIANGLES, triangles, {0.25f, 0.55f, 1.0f, 0.35f});
  glDisable(GL_POLYGON_OFFSET_FILL);
  Submit(GL_LINES, lines, {0.3f, 1.0f, 0.45f, 0.9f});
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace platform::window
