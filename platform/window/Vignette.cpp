#include "platform/window/Vignette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/window/Shaders.h"

namespace platform::window {

namespace {
// The shader's factor is 1 inside the ellipse of these half-axes (in screen units) about the
// centre; the ring runs from a polygon within it out to the screen's edge.
constexpr float kClearHalfWidth = 0.4f, kClearHalfHeight = 0.5f;
constexpr int kSegments = 48;

// Where the ray from the centre at `angle` leaves the unit screen.
void OnEdge(float angle, float& x, float& y) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float t = std::min(dx != 0 ? 0.5f / std::abs(dx) : 1e9f, dy != 0 ? 0.5f / std::abs(dy) : 1e9f);
  x = 0.5f + dx * t;
  y = 0.5f + dy * t;
}

// Triangles in screen units (0..1), two per step around: the polygon's points on the ellipse
// and the screen's edge along the same rays, the corners among them.
std::vector<float> Ring() {
  std::vector<float> angles;
  for (int i = 0; i < kSegments; ++i) angles.push_back(2.0f * std::numbers::pi_v<float> * float(i) / kSegments);
  for (float cx : {-0.5f, 0.5f})
    for (float cy : {-0.5f, 0.5f}) {
      float a = std::atan2(cy, cx);
      angles.push_back(a < 0 ? a + 2.0f * std::numbers::pi_v<float> : a);
    }
  std::sort(angles.begin(), angles.end());
  std::vector<float> out;
  for (size_t i = 0; i < angles.size(); ++i) {
    float a0 = angles[i], a1 = angles[(i + 1) % angles.size()];
    float ix0 = 0.5f + kClearHalfWidth * std::cos(a0), iy0 = 0.5f + kClearHalfHeight * std::sin(a0);
    float ix1 = 0.5f + kClearHalfWidth * std::cos(a1), iy1 = 0.5f + kClearHalfHeight * std::sin(a1);
    float ox0, oy0, ox1, oy1;
    OnEdge(a0, ox0, oy0);
    OnEdge(a1, ox1, oy1);
    out.insert(out.end(), {ix0, iy0, ox0, oy0, ox1, oy1, ix0, iy0, ox1, oy1, ix1, iy1});
  }
  return out;
}
}  // namespace

Vignette::~Vignette() {
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Vignette::Create(std::string& error) {
  if (!program_.Build(shaders::kVignetteVertex, shaders::kVignetteFragment, "", error)) return false;
  const std::vector<float> ring = Ring();
  vertexCount_ = GLsizei(ring.size() / 2);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ring.size() * sizeof(float)), ring.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return true;
}

void Vignette::Draw() const {
  program_.Use();
  glBindVertexArray(vao_);
  // Only over what was drawn: the camera's background stays one even colour.
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glBindVertexArray(0);
}

}  // namespace platform::window
