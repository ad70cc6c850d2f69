/*
 * Collects coloured triangles on the CPU and sends them to the default framebuffer in batches,
 * blended over what is there. After Create, a frame runs Begin, the drawing calls, then End; the
 * shapes all pass through Quad, which appends six vertices and calls Flush first when the texture
 * changes. Texture 0 stands for the untextured program, so plain and rounded shapes share batches,
 * while text and images use the other. Call order is kept, since later quads must blend over
 * earlier ones.
 */
#include "platform/window/Painter2D.h"

#include <algorithm>
#include <cstddef>

#include "platform/window/Shaders.h"
#include "platform/window/TextLayout.h"

namespace platform::window {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255. Values
// outside 0..1 are clamped so they cannot wrap in the byte.
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
// Shape modes of the painter's fragment shader.
constexpr float kTextured = 0, kText = 1, kRounded = 2, kBoldText = 3;
constexpr float kPlain = 0;  // of the solid program
// OpenGL never hands out 0 as a texture name, so it can mark the solid batch.
constexpr GLuint kSolid = 0;
constexpr float kItalicLean = 0.2f;

Painter2D::Corners CornersOf(const Rect& rc) {
  return {Vector2(rc.x, rc.y), Vector2(rc.x + rc.width, rc.y), Vector2(rc.x + rc.width, rc.y + rc.height),
          Vector2(rc.x, rc.y + rc.height)};
}
}  // namespace

Painter2D::~Painter2D() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (font_) glDeleteTextures(1, &font_);
}

bool Painter2D::Create(std::string& error) {
  if (!program_.Build(shaders::kPainterVertex, shaders::kPainterFragment, "", error) ||
      !solid_.Build(shaders::kPainterVertex, shaders::kPainterSolidFragment, "", error))
    return false;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
  glBindVertexArray(0);
  return true;
}

void Painter2D::SetFontAtlas(int width, int height, const uint8_t* pixels) {
  if (!font_) glGenTextures(1, &font_);
  glBindTexture(GL_TEXTURE_2D, font_);
  // The rows of one-byte texels are tightly packed; the default alignment of 4 would expect a
  // 10-texel row to take 12 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  // Only level 0 is given, and the default minifying filter needs mipmaps, without which the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Painter2D::Begin(int screenWidth, int screenHeight) {
  width_ = screenWidth;
  height_ = screenHeight;
  vertices_.clear();
  currentTexture_ = kSolid;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  // Quads stack by call order, not by depth, and turned or mirrored corners must still show.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter2D::Quad(const float (&x)[4], const float (&y)[4], const float (&u)[4], const float (&v)[4],
                     const Color& c, const float (&shape)[4], GLuint texture) {
  // The waiting quads belong to the old texture, so they are drawn before it is replaced.
  if (texture != currentTexture_) {
    Flush();
    currentTexture_ = texture;
  }
  const uint8_t r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a);
  // Corners 0..3 counter-clockwise from the bottom-left; two triangles.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({x[i], y[i], u[i], v[i], r, g, b, a, {shape[0], shape[1], shape[2], shape[3]}});
}

void Painter2D::Fill(const Rect& rc, const Color& c) { Fill(CornersOf(rc), c); }

void Painter2D::Fill(const Corners& q, const Color& c) {
  if (c.a <= 0) return;
  const float x[4] = {q[0].x, q[1].x, q[2].x, q[3].x};
  const float y[4] = {q[0].y, q[1].y, q[2].y, q[3].y};
  const float zero[4] = {0, 0, 0, 0};
  Quad(x, y, zero, zero, c, {0, 0, 0, kPlain}, kSolid);
}

void Painter2D::RoundedRect(const Rect& rc, float radius, const Color& c) {
  if (c.a <= 0) return;
  const float hw = rc.width * 0.5f, hh = rc.height * 0.5f;
  // A radius over half the shorter side would make the corners overlap: a 100 x 20 box asked for
  // 30 gets 10.
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  const float x[4] = {rc.x, rc.x + rc.width, rc.x + rc.width, rc.x};
  const float y[4] = {rc.y, rc.y, rc.y + rc.height, rc.y + rc.height};
  // The shader takes the offset from the centre in the texture coordinates.
  const float u[4] = {-hw, hw, hw, -hw}, v[4] = {-hh, -hh, hh, hh};
  Quad(x, y, u, v, c, {hw, hh, radius, kRounded}, kSolid);
}

void Painter2D::Textured(const Corners& q, const Rect& uv, GLuint texture, const Color& c) {
  if (c.a <= 0) return;
  // Without a texture the area is filled with the plain colour.
  if (!texture) return Fill(q, c);
  const float x[4] = {q[0].x, q[1].x, q[2].x, q[3].x};
  const float y[4] = {q[0].y, q[1].y, q[2].y, q[3].y};
  const float u[4] = {uv.x, uv.x + uv.width, uv.x + uv.width, uv.x};
  const float v[4] = {uv.y, uv.y, uv.y + uv.height, uv.y + uv.height};
  Quad(x, y, u, v, c, {0, 0, 0, kTextured}, texture);
}

void Painter2D::Text(const std::vector<GlyphQuad>& glyphs, const Color& c, bool bold, bool italic) {
  if (!font_ || c.a <= 0) return;
  const float mode = bold ? kBoldText : kText;
  for (const GlyphQuad& g : glyphs) {
    // Each edge shifts by its height over the baseline, so the baseline stays put: an edge 20
    // above it moves 4 right, one 5 below it moves 1 left.
    float leanBottom = italic ? (g.y0 - g.baseline) * kItalicLean : 0, leanTop = italic ? (g.y1 - g.baseline) * kItalicLean : 0;
    const float x[4] = {g.x0 + leanBottom, g.x1 + leanBottom, g.x1 + leanTop, g.x0 + leanTop};
    const float y[4] = {g.y0, g.y0, g.y1, g.y1};
    // The atlas runs top to bottom: the quad's top takes the glyph's first row.
    const float u[4] = {g.u0, g.u1, g.u1, g.u0};
    const float v[4] = {g.v1, g.v1, g.v0, g.v0};
    Quad(x, y, u, v, c, {0, 0, 0, mode}, font_);
  }
}

void Painter2D::Flush() {
  if (vertices_.empty()) return;
  const GlProgram& program = currentTexture_ == kSolid ? solid_ : program_;
  program.Use();
  glUniform2f(program.Uniform("uScreen"), float(width_), float(height_));
  if (currentTexture_ != kSolid) {
    glUniform1i(program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentTexture_);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  vertices_.clear();
}

void Painter2D::End() {
  // The last batch is still waiting here, and it needs the blending that the next line turns off.
  Flush();
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace platform::window
