#pragma once
// Every surface pattern as one layer of a mip-mapped texture array, made once when the renderer
// starts: one binding serves all draws, whatever their materials.
#include <epoxy/gl.h>

namespace platform::window {

class SurfaceTextures {
 public:
  SurfaceTextures() = default;
  ~SurfaceTextures();
  SurfaceTextures(const SurfaceTextures&) = delete;
  SurfaceTextures& operator=(const SurfaceTextures&) = delete;

  void Create();
  void Bind(GLenum unit) const;

 private:
  GLuint texture_ = 0;
};

}  // namespace platform::window
