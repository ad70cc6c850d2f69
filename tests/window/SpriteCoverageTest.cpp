// Which parts of a sprite an image is drawn over: every visible texel and its filter's reach,
// and not the clear middle of a ring.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/window/SpriteCoverage.h"

namespace {
using platform::Rect;
using platform::window::SpriteCoverage;

// As the texture holds it: bottom row first.
std::vector<uint8_t> BottomFirst(const platform::Sprite& s) {
  std::vector<uint8_t> rows(s.pixels.size());
  const size_t row = size_t(s.width) * 4;
  for (int y = 0; y < s.height; ++y) std::copy_n(&s.pixels[size_t(s.height - 1 - y) * row], row, &rows[size_t(y) * row]);
  return rows;
}

bool InSomePart(const std::vector<Rect>& parts, float u, float v) {
  for (const Rect& p : parts)
    if (u >= p.x && u <= p.x + p.width && v >= p.y && v <= p.y + p.height) return true;
  return false;
}

TEST(SpriteCoverage, ARingIsDrawnOverItsBandOnly) {
  auto ring = platform::Sprites::Ring("ring", 128, 8, {1, 1, 1, 1});
  const std::vector<uint8_t> pixels = BottomFirst(*ring);
  const SpriteCoverage coverage(ring->width, ring->height, pixels.data());
  const std::vector<Rect> parts = coverage.VisibleParts({0, 0, 1, 1});
  float area = 0;
  for (const Rect& p : parts) area += p.width * p.height;
  EXPECT_LT(area, 0.5f);
  EXPECT_FALSE(InSomePart(parts, 0.5f, 0.5f)) << "the clear middle";
  const float texel = 1.0f / 128;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      if (pixels[(size_t(y) * 128 + size_t(x)) * 4 + 3] == 0) continue;
      // The texel and the pixels whose smoothed samples reach it.
      for (int dy : {-1, 0, 1})
        for (int dx : {-1, 0, 1}) {
          float u = (x + 0.5f + dx) * texel, v = (y + 0.5f + dy) * texel;
          if (u < 0 || u > 1 || v < 0 || v > 1) continue;
          ASSERT_TRUE(InSomePart(parts, u, v)) << x << "," << y << " reached from " << dx << "," << dy;
        }
    }
  // Part of the sprite: the parts stay within it.
  const Rect left{0, 0, 0.5f, 1};
  for (const Rect& p : coverage.VisibleParts(left)) EXPECT_LE(p.x + p.width, 0.5f + 1e-6f);
}

TEST(SpriteCoverage, WhatIsCoveredAllOverIsOnePart) {
  auto solid = platform::Sprites::Solid("solid", 64, 64, {1, 0, 0, 0.5f});
  auto tiny = platform::Sprites::Ring("tiny", 8, 2, {1, 1, 1, 1});
  const Rect uv{0.25f, 0, 0.5f, 1};
  for (const auto& sprite : {solid, tiny}) {
    const std::vector<uint8_t> pixels = BottomFirst(*sprite);
    const std::vector<Rect> parts = SpriteCoverage(sprite->width, sprite->height, pixels.data()).VisibleParts(uv);
    ASSERT_EQ(parts.size(), 1u) << sprite->name;
    EXPECT_EQ(parts[0].x, uv.x);
    EXPECT_EQ(parts[0].width, uv.width);
  }
}

}  // namespace
