/*
 * Keeps one off-screen framebuffer with colour and depth renderbuffers, rebuilt when the asked
 * size changes; a frame calls Bind, draws the scene, then PresentTo, which stretches the colour
 * from the size Bind stored to the window's.
 */
#include "platform/window/SceneTarget.h"

namespace platform::window {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names let Release run twice without harm and make the next Bind rebuild.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

GLuint SceneTarget::Bind(int width, int height) {
  if (width != width_ || height != height_ || !framebuffer_) {
    Release();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return framebuffer_;
}

void SceneTarget::PresentTo(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A blit ignores the viewport, so the window's is set afterwards for what is drawn next. GL
  // allows linear filtering here for colour only.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

}  // namespace platform::window
