// Interface text: the font loads, lines wrap inside their rectangle and align as asked, and
// malformed text still draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/window/FontAtlas.h"
#include "platform/window/TextLayout.h"

namespace {
using namespace platform;
using namespace platform::window;

// Loads the font once, on the first call, and shares it between the tests. The expectation runs on
// every call, so a font that fails to load is reported in each test that uses it, not just the
// first.
const FontAtlas& Font() {
  static FontAtlas font;
  static bool loaded = [] {
    std::string error;
    return font.Load(FontAtlas::kDefaultPath, error);
  }();
  EXPECT_TRUE(loaded);
  return font;
}

// This and the three helpers below find the block's outer edges from its glyph boxes. A block
// without glyphs gives back the starting value of 1e9 or -1e9, so they mean something only for
// text that was laid out.
float Left(const TextBlock& b) {
  float x = 1e9f;
  for (const GlyphQuad& g : b.glyphs) x = std::min(x, g.x0);
  return x;
}
float Right(const TextBlock& b) {
  float x = -1e9f;
  for (const GlyphQuad& g : b.glyphs) x = std::max(x, g.x1);
  return x;
}
// The y axis points up: the top edge is the largest y1 and the bottom edge the smallest y0.
float Top(const TextBlock& b) {
  float y = -1e9f;
  for (const GlyphQuad& g : b.glyphs) y = std::max(y, g.y1);
  return y;
}
float Bottom(const TextBlock& b) {
  float y = 1e9f;
  for (const GlyphQuad& g : b.glyphs) y = std::min(y, g.y0);
  return y;
}

TEST(TextLayout, WrapsInsideTheRectangle) {
  // Spans x 100 to 400 and y 100 to 500. The offset from the origin catches a layout that forgets
  // to add the rectangle's position.
  const Rect rect{100, 100, 300, 400};
  TextStyle style;
  style.fontPixels = 30;
  style.alignment = TextAnchor::UpperLeft;
  const std::string text = "Feed the baby, then change its nappy and put it in the crib";
  // Glyph boxes carry the distance field's margin beyond the ink.
  const float margin = FontAtlas::kPadding * style.fontPixels / FontAtlas::kBakePixels + 1;
  TextBlock wrapped = LayoutText(Font(), text, rect, style);
  EXPECT_GT(wrapped.lines, 1);
  EXPECT_GE(Left(wrapped), rect.x - margin);
  EXPECT_LE(Right(wrapped), rect.x + rect.width + margin);
  EXPECT_LE(Top(wrapped), rect.y + rect.height + margin);
  // Every letter is drawn (spaces have no glyph).
  EXPECT_EQ(wrapped.glyphs.size(), size_t(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; })));

  style.wrap = false;
  TextBlock single = LayoutText(Font(), text, rect, style);
  EXPECT_EQ(single.lines, 1);
  // With wrapping off the same text has to run past x = 400, which also shows that the wrapped
  // case above really needed more than one line.
  EXPECT_GT(Right(single), rect.x + rect.width);

  // A word wider than the line breaks inside instead of running out.
  style.wrap = true;
  TextBlock longWord = LayoutText(Font(), "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {0, 0, 120, 400}, style);
  EXPECT_GT(longWord.lines, 1);
  EXPECT_LE(Right(longWord), 120 + margin);
}

TEST(TextLayout, AlignsLinesAndTheBlock) {
  const Rect rect{0, 0, 600, 300};
  TextStyle style;
  style.fontPixels = 40;
  for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
    style.alignment = anchor;
    TextBlock b = LayoutText(Font(), "Sit on the chair", rect, style);
    // Each gap is measured inward from the rectangle's edge, so a negative one means that the
    // glyph boxes stick out. The left and top limits take the absolute value or just an upper
    // bound for that reason.
    float gapLeft = Left(b) - rect.x, gapRight = rect.x + rect.width - Right(b);
    float gapTop = rect.y + rect.height - Top(b), gapBottom = Bottom(b) - rect.y;
    if (anchor == TextAnchor::UpperLeft) {
      EXPECT_LT(std::abs(gapLeft), 6);
      EXPECT_LT(gapTop, 16);
    } else if (anchor == TextAnchor::MiddleCenter) {
      // Centred text is judged by comparing opposite gaps, so the test does not depend on how wide
      // the font makes the sentence.
      EXPECT_NEAR(gapLeft, gapRight, 4);
      EXPECT_NEAR(gapTop, gapBottom, 14);
    } else {
      EXPECT_LT(std::abs(gapRight), 6);
      EXPECT_LT(gapBottom, 16);
    }
  }
  // Line spacing pushes the second line down.
  style.alignment = TextAnchor::UpperLeft;
  TextBlock tight = LayoutText(Font(), "one\ntwo", rect, style);
  style.lineSpacing = 2;
  TextBlock loose = LayoutText(Font(), "one\ntwo", rect, style);
  EXPECT_EQ(tight.lines, 2);
  // Lower on the screen means a smaller y, so the looser block's bottom edge must lie more than 20
  // units below the tight one's.
  EXPECT_LT(Bottom(loose), Bottom(tight) - 20);
}

TEST(TextLayout, MalformedAndUnknownTextStillDraws) {
  // The two bytes C3 A9 carry the bits 00011 and 101001, which join to 0xE9.
  EXPECT_EQ(DecodeUtf8("caf\xc3\xa9"), (std::vector<uint32_t>{'c', 'a', 'f', 0xE9}));
  // FF can never occur in UTF-8 and becomes one replacement character, after which decoding goes
  // on with 'b'. The literal is split because "\xffb" would be read as a single hex escape.
  EXPECT_EQ(DecodeUtf8("a\xff" "b"), (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
  EXPECT_EQ(DecodeUtf8("\xe2\x80"), (std::vector<uint32_t>{0xFFFD, 0xFFFD})) << "a sequence cut short";
  TextStyle style;
  // Characters the font lacks show as '?', so nothing silently vanishes.
  TextBlock b = LayoutText(Font(), "\xe4\xb8\xad\xff!", {0, 0, 400, 100}, style);
  // Three bytes forming one character the font lacks, one invalid byte and the '!' make three
  // glyphs, so a replacement is counted per decoded character, not per byte.
  EXPECT_EQ(b.glyphs.size(), 3u);
  EXPECT_TRUE(LayoutText(Font(), "", {0, 0, 400, 100}, style).glyphs.empty());
  FontAtlas missing;
  std::string error;
  EXPECT_FALSE(missing.Load("/no/such/font.ttf", error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
  // A font that failed to load must still be usable as an argument: the layout comes back without
  // glyphs.
  EXPECT_TRUE(LayoutText(missing, "text", {0, 0, 400, 100}, style).glyphs.empty());
}

}  // namespace
