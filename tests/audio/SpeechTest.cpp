/*
 * Checks that spoken text becomes a clip: the same text gives the same clip again, and the clip is
 * named after the text. Length and loudness are checked only where voice data is installed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Speech.h"

using namespace platform;

namespace {

TEST(Speech, SameTextGivesTheSameClipAndOtherTextAnother) {
  ClipRef wash = Speech::Clip("Wash the bottle in the kitchen sink");
  ASSERT_TRUE(wash);
  EXPECT_EQ(Speech::Clip("Wash the bottle in the kitchen sink"), wash);
  ClipRef feed = Speech::Clip("Feed the baby");
  ASSERT_TRUE(feed);
  EXPECT_NE(feed, wash);
  EXPECT_EQ(wash->name(), "Wash the bottle in the kitchen sink");
}

TEST(Speech, SpokenClipsAreAudibleAndLastAboutAsLongAsTheWords) {
  // The test above runs without voice data too, so it asks only for a clip and not for audible
  // sound.
  if (!Speech::Available()) GTEST_SKIP() << "no espeak-ng voice data on this machine";
  ClipRef clip = Speech::Clip("Put the baby in the crib");
  EXPECT_GT(clip->length(), 0.8f);
  EXPECT_LT(clip->length(), 4.0f);
  float peak = 0;
  for (float s : clip->samples()) {
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::abs(s));
  }
  EXPECT_GT(peak, 0.3f);
  // Nothing to say is a short silence, not a failure.
  ClipRef empty = Speech::Clip("");
  ASSERT_TRUE(empty);
  EXPECT_GT(empty->length(), 0.0f);
}

}  // namespace
