// The glow pulse and the fog: the safety and mood rules they carry.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace {
using namespace platform;

TEST(GlowPulse, BreathesSlowlyAndNeverFlashes) {
  // Count the peaks over a minute: no more than one a kGlowPeriod, far below three a second.
  int peaks = 0;
  // `rising` is declared as a float too and serves as a flag, 1 or 0. Starting it as true means
  // that a curve which falls at once counts as one peak.
  float previous = GlowPulse(0), rising = true;
  float low = 1, high = 0, largestStep = 0;
  for (int ms = 1; ms <= 60000; ++ms) {
    float v = GlowPulse(ms / 1000.0);
    if (rising && v < previous) ++peaks;
    rising = v >= previous;
    largestStep = std::max(largestStep, std::abs(v - previous));
    low = std::min(low, v);
    high = std::max(high, v);
    previous = v;
  }
  EXPECT_GE(kGlowPeriod, 2.0f);
  // The extra one allows for a peak at the edge of the minute. A period of 2 s, for example, would
  // permit 60 / 2 + 1 = 31.
  EXPECT_LE(peaks, int(60 / kGlowPeriod) + 1);
  // Samples are 1 ms apart, so this limits the change within a single millisecond.
  EXPECT_LT(largestStep, 0.002f) << "a smooth breath, never a jump";
  EXPECT_GT(low, 0.3f) << "the highlight never goes out";
  EXPECT_LE(high, 1.0f);
}

TEST(Fog, VisibilityFallsWithDistance) {
  Scene scene("Fog", 0);
  RenderSettings settings(scene);
  for (FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
    settings.fogMode = mode;
    // Above any visibility, so the first sample passes and later ones are compared with their
    // neighbour.
    float previous = 2;
    for (float d = 0; d < 60; d += 0.5f) {
      float v = settings.FogVisibility(d);
      EXPECT_LE(v, previous);
      EXPECT_GE(v, 0);
      previous = v;
    }
    EXPECT_NEAR(settings.FogVisibility(0), 1.0f, 1e-5f);
    EXPECT_LT(settings.FogVisibility(40), 0.05f) << "the far end of a corridor is hidden";
  }
  settings.fogMode = FogMode::Linear;
  // Linear fog has exact ends: fully clear at the start distance and fully hidden at the end
  // distance. The exponential modes have no such end point, so only this mode is checked for it.
  EXPECT_FLOAT_EQ(settings.FogVisibility(settings.fogStartDistance), 1.0f);
  EXPECT_FLOAT_EQ(settings.FogVisibility(settings.fogEndDistance), 0.0f);
  settings.fogMode = FogMode::Off;
  EXPECT_FLOAT_EQ(settings.FogVisibility(1000), 1.0f);
}

}  // namespace
