/*
 * Draws a light's depth map and keeps the matrix that looks points up in it. Create has to come
 * first, since Render fills the instance buffer and framebuffer it makes. Each Render then fits
 * the texture to the requested size and filter, clears it, draws the casters run by run and stores
 * the new lookup matrix. Bind hands the texture to a later pass.
 */
#include "platform/window/ShadowMap.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/window/GlProgram.h"
#include "platform/window/MeshBuffers.h"
#include "platform/window/SpotShadow.h"

namespace platform::window {

ShadowMap::~ShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
  if (instances_) glDeleteBuffers(1, &instances_);
}

// The framebuffer is generated before Resize, which attaches the new texture to it. The single
// texel is cleared to the far depth, so the comparison passes and nothing is in shadow.
void ShadowMap::Create() {
  glGenBuffers(1, &instances_);
  glGenFramebuffers(1, &framebuffer_);
  Resize(1);  // a lit placeholder until the first map is drawn
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Filter, comparison and border belong to the texture object, so a replacement needs all of them
// set again.
void ShadowMap::Resize(int size) {
  if (size == size_) return;
  if (depth_) glDeleteTextures(1, &depth_);
  size_ = size;
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  ApplyFilter();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // Outside the map is lit: the border is as far as the map reaches.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float border[] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::ApplyFilter() const {
  const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void ShadowMap::SetFilter(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  glBindTexture(GL_TEXTURE_2D, depth_);
  ApplyFilter();
}

void ShadowMap::Render(const ShadowCasters& casters, const glm::mat4& lightViewProjection, int size, bool smooth,
                       const GlProgram& depthOnly, MeshBuffers& meshes) {
  Resize(size);
  SetFilter(smooth);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size, size);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Cleared even without casters, or the previous map's shadows would stay.
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!casters.instances.empty()) {
    depthOnly.Use();
    glUniformMatrix4fv(depthOnly.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto bytes = GLsizeiptr(casters.instances.size() * sizeof(MeshInstance));
    // Fresh storage first, so the driver need not wait for draws still reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ARRAY_BUFFER, bytes, casters.instances.data(), GL_STREAM_DRAW);
    // Back faces into the map, so lit faces sit well in front of what they are compared with
    // (no acne); the small offset keeps contact lines on the floor clean.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 2.0f);
    for (const MeshRun& r : casters.runs) {
      // A mirrored transform reverses the winding, so the front face is swapped to keep culling
      // the same side.
      glFrontFace(r.mirrored ? GL_CCW : GL_CW);
      meshes.Draw(r.type, r.detail, instances_, r.first, r.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
  }
  // Columns of a scale and shift by one half: clip -1 becomes 0 and 1 becomes 1. The shift is
  // multiplied by w, so it survives the perspective divide.
  const glm::mat4 toTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
  lookup_ = toTexture * lightViewProjection;
}

void ShadowMap::Bind(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // Back to unit 0, so that later texture binds don't replace the map.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform::window
