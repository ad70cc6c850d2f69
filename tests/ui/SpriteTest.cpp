/*
 * Generates sprites in code and reads single pixels back to check their shape. Alpha shows where a
 * shape has ink: full inside, zero outside, and in between on an antialiased rim. Icons are judged
 * only by how much ink and background they have, and a size that cannot be used must still give a
 * sprite, plus a log line.
 */
#include "platform/ui/Icons.h"
#include "platform/ui/Sprite.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class SpriteTest : public testing_support::EngineTest {};

float Alpha(const Sprite& s, int x, int y) { return s.GetPixel(x, y).a; }

TEST_F(SpriteTest, ShapesCoverTheirInsideAndLeaveTheOutsideClear) {
  Color amber{1.0f, 0.7f, 0.3f, 1.0f};
  SpritePtr circle = Sprites::Circle("knob", 64, amber);
  EXPECT_EQ(Alpha(*circle, 32, 32), 1.0f);
  EXPECT_EQ(Alpha(*circle, 0, 0), 0.0f);
  // The tolerance is one step of an 8-bit colour channel.
  EXPECT_NEAR(circle->GetPixel(32, 32).g, 0.7f, 1.0f / 255);
  float edge = Alpha(*circle, 0, 32);  // the rim is antialiased, not cut
  EXPECT_GT(edge, 0.0f);
  EXPECT_LT(edge, 1.0f);

  SpritePtr ring = Sprites::Ring("border", 64, 6, Color::white());
  EXPECT_EQ(Alpha(*ring, 32, 32), 0.0f);
  // Two pixels in from the edge lies within the 6-pixel band, while the centre is the hole.
  EXPECT_EQ(Alpha(*ring, 32, 2), 1.0f);

  SpritePtr panel = Sprites::RoundedRect("panel", 100, 50, 12, Color::black());
  EXPECT_EQ(Alpha(*panel, 0, 0), 0.0f);
  EXPECT_EQ(Alpha(*panel, 50, 0), 1.0f);
  // The extra argument, 4, leaves only a border: row 1 is inside it and the centre is clear.
  SpritePtr outline = Sprites::RoundedRect("outline", 100, 50, 12, Color::black(), 4);
  EXPECT_EQ(Alpha(*outline, 50, 25), 0.0f);
  EXPECT_EQ(Alpha(*outline, 50, 1), 1.0f);
}

TEST_F(SpriteTest, EveryIconHasInkAndBackground) {
  // Relies on Lock being the last shape; one added after it would not be covered.
  for (int i = 0; i <= int(IconShape::Lock); ++i) {
    SpritePtr icon = Sprites::Icon(IconShape(i), 48, Color::white());
    int ink = 0, clear = 0;
    for (int y = 0; y < icon->height; ++y)
      for (int x = 0; x < icon->width; ++x) (Alpha(*icon, x, y) > 0.5f ? ink : clear)++;
    // At least 116 of the 2304 pixels must be ink and at least 577 clear, so neither a blank nor a
    // filled square passes.
    EXPECT_GT(ink, 48 * 48 / 20) << Sprites::IconName(IconShape(i));
    EXPECT_GT(clear, 48 * 48 / 4) << Sprites::IconName(IconShape(i));
  }
}

TEST_F(SpriteTest, UnusableSizeIsLoggedAndReplaced) {
  SpritePtr s = Sprites::Solid("broken", 0, -3, Color::white());
  EXPECT_EQ(s->width, 1);
  EXPECT_EQ(s->height, 1);
  EXPECT_TRUE(Logged("sprite 'broken' has an unusable size 0; using 1"));
}

}  // namespace
