#pragma once
// --debug-draw: the colliders' wireframes (green; triggers are included) and the navigation
// mesh (translucent blue) over the 3D picture, depth-tested against it.
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/core/Math.h"
#include "platform/window/GlProgram.h"

namespace platform::window {

class DebugDraw {
 public:
  DebugDraw() = default;
  ~DebugDraw();
  DebugDraw(const DebugDraw&) = delete;
  DebugDraw& operator=(const DebugDraw&) = delete;

  bool Create(std::string& error);
  // Draws into the bound framebuffer (with the scene's depth).
  void Draw(const glm::mat4& viewProjection, const std::vector<Vector3>& lines, const std::vector<Vector3>& triangles);

 private:
  struct Vertex {
    float x, y, z;
    float r, g, b, a;
  };
  void Submit(GLenum mode, const std::vector<Vector3>& points, const Color& color);

  GlProgram program_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace platform::window
