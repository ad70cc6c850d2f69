/*
 * Turns a UTF-8 string into positioned glyph quads. LayoutText decodes the text and cuts it into
 * paragraphs at newlines; Wrap or Push turns each into lines with measured widths. Placement is a
 * second pass, because the block's height, and with it the first baseline, depends on the final
 * line count. Font metrics are in baked pixels and have to be multiplied by the scale before they
 * meet screen coordinates.
 */
#include "platform/window/TextLayout.h"

#include <algorithm>

#include "platform/window/FontAtlas.h"

namespace platform::window {

namespace {
struct Line {
  std::vector<uint32_t> text;
  float width = 0;  // screen pixels
};

// A next of 0 means that nothing follows, so no kerning is added.
float Advance(const FontAtlas& font, uint32_t c, uint32_t next, float scale) {
  return (font.Find(c).advance + (next ? font.Kerning(c, next) : 0.0f)) * scale;
}

float Width(const FontAtlas& font, const std::vector<uint32_t>& text, float scale) {
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) w += Advance(font, text[i], i + 1 < text.size() ? text[i + 1] : 0, scale);
  return w;
}

// Trailing spaces go before measuring, or centred and right-aligned lines would sit too far left.
// Empty text still adds a line, which preserves blank lines.
void Push(std::vector<Line>& lines, const FontAtlas& font, std::vector<uint32_t> text, float scale) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  float w = Width(font, text, scale);
  lines.push_back({std::move(text), w});
}

// Greedy wrapping of one paragraph at spaces; a word longer than the line breaks where it must.
void Wrap(const FontAtlas& font, const std::vector<uint32_t>& paragraph, float maxWidth, float scale,
          std::vector<Line>& lines) {
  std::vector<uint32_t> line;
  float width = 0;
  size_t lastSpace = std::string::npos;
  for (uint32_t c : paragraph) {
    float advance = Advance(font, c, 0, scale);
    // Spaces never force a break, and an empty line accepts any character, so even a glyph wider
    // than maxWidth makes progress.
    if (!line.empty() && c != ' ' && width + advance > maxWidth) {
      std::vector<uint32_t> rest;
      if (lastSpace != std::string::npos) {
        // If the line is "one two" and the next letter does not fit, lastSpace is 3: "two" moves
        // down and "one" stays.
        rest.assign(line.begin() + long(lastSpace) + 1, line.end());
        line.resize(lastSpace);
      }
      Push(lines, font, std::move(line), scale);
      line = std::move(rest);
      width = Width(font, line, scale);
      lastSpace = std::string::npos;
    }
    if (c == ' ' && line.empty() && !lines.empty()) continue;  // no space at the start of a wrapped line
    if (c == ' ') lastSpace = line.size();
    line.push_back(c);
    width += advance;
  }
  Push(lines, font, std::move(line), scale);
}

// Both helpers rely on the anchors being numbered row by row in threes: value 5 is column 2, row
// 1.
int Column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return int(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

TextBlock LayoutText(const FontAtlas& font, const std::string& text, const Rect& rect, const TextStyle& style) {
  TextBlock block;
  if (!font.loaded() || text.empty() || style.fontPixels <= 0) return block;
  const float scale = style.fontPixels / FontAtlas::kBakePixels;
  std::vector<Line> lines;
  std::vector<uint32_t> paragraph;
  std::vector<uint32_t> all = DecodeUtf8(text);
  // The extra newline flushes the last paragraph, so at least one line exists below.
  all.push_back('\n');
  for (uint32_t c : all) {
    if (c == '\r') continue;
    if (c != '\n') {
      paragraph.push_back(c == '\t' ? ' ' : c);
      continue;
    }
    if (style.wrap && rect.width > 0)
      Wrap(font, paragraph, rect.width, scale, lines);
    else
      Push(lines, font, paragraph, scale);
    paragraph.clear();
  }

  const float ascent = font.ascent() * scale;
  const float lineHeight = (font.ascent() - font.descent() + font.lineGap()) * scale * style.lineSpacing;
  // Spacing counts only between lines, hence one less than their number.
  const float blockHeight = (font.ascent() - font.descent()) * scale + lineHeight * float(lines.size() - 1);
  float top = rect.y + rect.height;
  // With y upwards, a rectangle from 100 to 160 and a block 20 high give a top of 100 + 80 / 2 =
  // 140.
  if (Row(style.alignment) == 1) top = rect.y + (rect.height + blockHeight) * 0.5f;
  if (Row(style.alignment) == 2) top = rect.y + blockHeight;

  const float atlasW = float(font.width()), atlasH = float(font.height());
  float left = 1e30f, right = -1e30f;
  float baseline = top - ascent;
  for (const Line& line : lines) {
    float x = rect.x;
    if (Column(style.alignment) == 1) x = rect.x + (rect.width - line.width) * 0.5f;
    if (Column(style.alignment) == 2) x = rect.x + rect.width - line.width;
    left = std::min(left, x);
    right = std::max(right, x + line.width);
    for (size_t i = 0; i < line.text.size(); ++i) {
      const Glyph& g = font.Find(line.text[i]);
      // Glyphs without a picture, such as spaces, make no quad but still advance x.
      if (g.width > 0) {
        float x0 = x + g.offsetX * scale, y1 = baseline - g.offsetY * scale;
        block.glyphs.push_back({x0, y1 - g.height * scale, x0 + g.width * scale, y1, g.atlasX / atlasW,
                                g.atlasY / atlasH, (g.atlasX + g.width) / atlasW, (g.atlasY + g.height) / atlasH,
                                baseline});
      }
      x += Advance(font, line.text[i], i + 1 < line.text.size() ? line.text[i + 1] : 0, scale);
    }
    baseline -= lineHeight;
  }
  block.lines = int(lines.size());
  block.bounds = {left, top - blockHeight, right - left, blockHeight};
  return block;
}

}  // namespace platform::window
