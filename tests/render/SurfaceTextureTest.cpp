// The surface patterns the game makes: detail around the material's colour that does not darken
// it much, no seam where a pattern repeats, and every pattern its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/SurfaceTexture.h"

namespace {

using namespace platform;

constexpr int N = kSurfaceTextureSize;

int At(const std::vector<uint8_t>& p, int x, int y) { return p[(size_t(y) * N + size_t(x)) * 4]; }

// The largest mean step between neighbouring columns, and the step from the last to the first.
std::pair<double, double> ColumnSteps(const std::vector<uint8_t>& p) {
  auto step = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < N; ++y) sum += std::abs(At(p, a, y) - At(p, b, y));
    return sum / N;
  };
  double inside = 0;
  for (int x = 1; x < N; ++x) inside = std::max(inside, step(x - 1, x));
  return {inside, step(N - 1, 0)};
}

TEST(SurfaceTextureTest, PatternsCarryDetailTileWithoutASeamAndDifferFromEachOther) {
  std::vector<std::vector<uint8_t>> patterns;
  for (int s = 0; s < kSurfaceCount; ++s) {
    std::vector<uint8_t> p = SurfacePixels(Surface(s));
    ASSERT_EQ(p.size(), size_t(N) * N * 4) << s;
    int low = 255, high = 0;
    double sum = 0;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        low = std::min(low, At(p, x, y));
        high = std::max(high, At(p, x, y));
        sum += At(p, x, y);
      }
    if (Surface(s) == Surface::Plain) {
      EXPECT_EQ(low, 255) << "plain is the colour alone";
      continue;
    }
    EXPECT_GE(high - low, 20) << "pattern " << s << " shows";
    EXPECT_GE(sum / (N * N), 180) << "pattern " << s << " keeps the colour";
    auto [inside, wrap] = ColumnSteps(p);
    EXPECT_LE(wrap, inside + 1) << "pattern " << s << " repeats without a seam";
    for (const std::vector<uint8_t>& other : patterns) EXPECT_NE(p, other) << s;
    patterns.push_back(p);
  }
}

}  // namespace
