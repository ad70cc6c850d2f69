#pragma once
// Batched 2D drawing over the picture, in screen pixels with the origin at the bottom-left:
// plain and rounded rectangles, textured quads and distance-field text. Quads are collected
// and drawn in order, one draw call per change of texture.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/Math.h"
#include "platform/window/GlProgram.h"

namespace platform::window {

struct GlyphQuad;

class Painter2D {
 public:
  Painter2D() = default;
  ~Painter2D();
  Painter2D(const Painter2D&) = delete;
  Painter2D& operator=(const Painter2D&) = delete;

  bool Create(std::string& error);
  // A one-channel texture for distance-field glyphs (rows top to bottom).
  void SetFontAtlas(int width, int height, const uint8_t* pixels);

  void Begin(int screenWidth, int screenHeight);
  // Corners counter-clockwise from the lower-left of the (possibly turned) rectangle.
  using Corners = std::array<Vector2, 4>;
  void Fill(const Rect& r, const Color& c);
  void Fill(const Corners& corners, const Color& c);
  void RoundedRect(const Rect& r, float radius, const Color& c);
  // `uv`: 0..1 of `texture`, origin bottom-left.
  void Textured(const Corners& corners, const Rect& uv, GLuint texture, const Color& c);
  // Glyphs from TextLayout; bold thickens, italic leans, and a soft dark edge keeps text
  // readable over the scene.
  void Text(const std::vector<GlyphQuad>& glyphs, const Color& c, bool bold = false, bool italic = false);
  void End();

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    float shape[4];
  };
  void Quad(const float (&x)[4], const float (&y)[4], const float (&u)[4], const float (&v)[4], const Color& c,
            const float (&shape)[4], GLuint texture);
  void Flush();

  GlProgram program_, solid_;
  GLuint vao_ = 0, buffer_ = 0, font_ = 0;
  GLuint currentTexture_ = 0;  // 0: the solid shapes' program
  int width_ = 0, height_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace platform::window
