#pragma once
// Places the glyphs of an interface text inside its rectangle: lines broken at '\n' and, when
// wrapping, at spaces (a word wider than the line breaks inside), each line aligned left, centre
// or right, the block aligned top, middle or bottom. Screen pixels, origin bottom-left.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace platform::window {

class FontAtlas;

struct GlyphQuad {
  float x0, y0, x1, y1;  // screen box (y0 bottom, y1 top)
  float u0, v0, u1, v1;  // atlas box, 0..1 with v from the atlas top
  float baseline;
};

struct TextBlock {
  std::vector<GlyphQuad> glyphs;
  int lines = 0;
  Rect bounds;  // of the laid-out lines
};

struct TextStyle {
  float fontPixels = 28;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1.0f;
};

TextBlock LayoutText(const FontAtlas& font, const std::string& text, const Rect& rect, const TextStyle& style);

}  // namespace platform::window
