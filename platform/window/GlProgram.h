#pragma once
// A linked vertex + fragment shader program.
#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

namespace platform::window {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // `defines` is inserted after the version line (e.g. "#define MAX_LIGHTS 5\n").
  bool Build(const char* vertexSource, const char* fragmentSource, const std::string& defines, std::string& error);
  void Use() const { glUseProgram(id_); }
  // Asked of the driver once per name: a driver on its own thread would have to catch up with
  // every call made so far to answer.
  GLint Uniform(const char* name) const;
  bool valid() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
  mutable std::vector<std::pair<std::string, GLint>> uniforms_;
};

}  // namespace platform::window
