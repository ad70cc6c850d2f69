// Frame-time percentiles for --stats.
#include <gtest/gtest.h>

#include "platform/window/FrameStats.h"

namespace {
using platform::window::FrameStats;

TEST(FrameStats, PercentilesAfterTheWarmUp) {
  FrameStats stats;
  // With no frames yet the percentile is 0 rather than an error.
  EXPECT_EQ(stats.PercentileMs(0.5), 0.0);
  EXPECT_NE(stats.Summary().find("not enough frames"), std::string::npos);
  // Slow start-up frames are left out.
  for (int i = 0; i < FrameStats::kWarmUpFrames; ++i) stats.Add(1.0);
  // Goes in from slowest to fastest, so the percentiles must not depend on arrival order. The
  // values 1 to 100 ms make each percentile its own number, and a warm-up frame of 1000 ms left in
  // would spoil the maximum of 100.
  for (int ms = 100; ms >= 1; --ms) stats.Add(ms / 1000.0);
  EXPECT_EQ(stats.count(), 100);
  EXPECT_NEAR(stats.PercentileMs(0.5), 50, 1e-9);
  EXPECT_NEAR(stats.PercentileMs(0.99), 99, 1e-9);
  EXPECT_NEAR(stats.PercentileMs(1.0), 100, 1e-9);
  EXPECT_NEAR(stats.PercentileMs(0.0), 1, 1e-9);
  EXPECT_NE(stats.Summary().find("median 50.00 ms"), std::string::npos) << stats.Summary();
}

}  // namespace
