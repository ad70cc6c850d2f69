#pragma once
// The off-screen picture the 3D scene is drawn into when the quality preset renders below the
// window's resolution, and its scaled copy onto the window.
#include <string>

#include <epoxy/gl.h>

#include "platform/window/GlProgram.h"

namespace platform::window {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  bool Create(std::string& error);
  // Binds the target at `width` x `height`, resizing it when needed.
  void Bind(int width, int height);
  // Draws the picture over the whole default framebuffer of `width` x `height`, smoothly scaled.
  void PresentTo(int width, int height);

 private:
  void Release();

  GlProgram present_;
  GLuint vao_ = 0, framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform::window
