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
  // Binds the patterns, sampled from their mipmaps and filtered, or the full-size level's nearest
  // texel only, which carries its neighbours for the shader to filter.
  void Bind(GLenum unit, bool mipmapped);

 private:
  GLuint texture_ = 0;
  bool mipmapped_ = true;
};

}  // namespace platform::window
