#pragma once
// The picture's gentle darkening towards its edges, laid over the finished scene by multiplying:
// a ring of triangles covers only what is darkened, so the clear middle costs nothing.
#include <string>

#include <epoxy/gl.h>

#include "platform/window/GlProgram.h"

namespace platform::window {

class Vignette {
 public:
  Vignette() = default;
  ~Vignette();
  Vignette(const Vignette&) = delete;
  Vignette& operator=(const Vignette&) = delete;

  bool Create(std::string& error);
  // Darkens what was drawn into the bound framebuffer and viewport (its depth test on).
  void Draw() const;

 private:
  GlProgram program_;
  GLuint vao_ = 0, vertices_ = 0;
  GLsizei vertexCount_ = 0;
};

}  // namespace platform::window
