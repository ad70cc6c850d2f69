/*
 * Compiles a vertex and a fragment stage with the same defines, links them, and swaps the result
 * in only once the link succeeds. A failed Build therefore leaves the former program and its
 * cached uniform locations in place, with the reason in error. Building, looking up a new uniform
 * and deleting all need the GL context current.
 */
#include "platform/window/GlProgram.h"

#include <vector>

namespace platform::window {

namespace {
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when the reported length is 0.
    std::vector<char> log(size_t(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

std::string WithDefines(const char* source, const std::string& defines) {
  std::string text = source;
  size_t line = text.find('\n');
  // GLSL wants #version ahead of other code, so the defines go after the first newline; a source
  // without a newline comes back without them.
  return line == std::string::npos ? text : text.substr(0, line + 1) + defines + text.substr(line + 1);
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& defines,
                      std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, WithDefines(vertexSource, defines), error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines), error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader still attached is only marked for deletion and goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    glDeleteProgram(program);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  uniforms_.clear();
  return true;
}

GLint GlProgram::Uniform(const char* name) const {
  for (const auto& [known, location] : uniforms_)
    if (known == name) return location;
  GLint location = glGetUniformLocation(id_, name);
  // A name the program lacks is cached too, as -1, which glUniform calls ignore.
  uniforms_.emplace_back(name, location);
  return location;
}

}  // namespace platform::window
