#pragma once
// The off-screen picture the 3D scene is drawn into when the quality preset renders below the
// window's resolution, and its scaled copy onto the window.
#include <epoxy/gl.h>

namespace platform::window {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the target at `width` x `height`, resizing it when needed; returns its framebuffer.
  GLuint Bind(int width, int height);
  // Copies the picture over the whole default framebuffer of `width` x `height`, smoothly
  // scaled by a framebuffer blit: on a software rasteriser far cheaper than a textured pass.
  void PresentTo(int width, int height);

 private:
  void Release();

  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform::window
