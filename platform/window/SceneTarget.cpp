/*
 * Draws a scene into an off-screen colour texture and depth buffer, then stretches that texture
 * over the window. Create builds the copy program once. Each frame Bind makes the off-screen
 * framebuffer current, the caller draws, and PresentTo switches back to framebuffer 0 and samples
 * the texture. Bind creates the attachments on demand, so it has to run before PresentTo, and all
 * of this, the destructor included, needs the GL context current.
 */
#include "platform/window/SceneTarget.h"

#include "platform/window/Shaders.h"

namespace platform::window {

SceneTarget::~SceneTarget() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Create(std::string& error) {
  if (!present_.Build(shaders::kPresentVertex, shaders::kPresentFragment, "", error)) return false;
  // A core profile draws nothing without a bound vertex array, even though the present shader
  // reads no attributes.
  glGenVertexArrays(1, &vao_);
  return true;
}

void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second Release harmless and force the next Bind to rebuild.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void SceneTarget::Bind(int width, int height) {
  if (width != width_ || height != height_ || !framebuffer_) {
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // The null pointer only allocates storage; its contents are undefined until the caller clears
    // or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void SceneTarget::PresentTo(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // The scene may leave these states on, and any of them could drop or tint the copy.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  present_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glUniform1i(present_.Uniform("uScene"), 0);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace platform::window
