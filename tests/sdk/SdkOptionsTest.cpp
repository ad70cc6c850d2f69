/*
 * Checks how command-line flags become SDK options: ApplyFlag takes a flag and its value, changes
 * the matching option and returns true, or returns false with a message. Good values are applied
 * one after another to a single object, bad ones each to a fresh object, whose defaults must
 * survive. The usage text and IsFlag are held to the same list of flags.
 */
#include <gtest/gtest.h>

#include "platform/sdk/SdkOptions.h"

using namespace platform::sdk;

namespace {

TEST(SdkOptionsTest, AcceptsEachFlagsValues) {
  SdkOptions options;
  std::string error;
  ASSERT_TRUE(options.ApplyFlag("--ads-fill", "0.25", error)) << error;
  ASSERT_TRUE(options.ApplyFlag("--ads-seed", "42", error)) << error;
  ASSERT_TRUE(options.ApplyFlag("--ads-reward", "never", error)) << error;
  ASSERT_TRUE(options.ApplyFlag("--ads-display-failures", "1", error)) << error;
  ASSERT_TRUE(options.ApplyFlag("--ad-close-after", "never", error)) << error;
  ASSERT_TRUE(options.ApplyFlag("--analytics-status", "UnavailableMissing", error)) << error;
  ASSERT_TRUE(options.ApplyFlag("--push", "messages.json", error)) << error;
  EXPECT_EQ(options.fill, 0.25);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.reward, RewardMode::Never);
  EXPECT_EQ(options.displayFailure, 1.0);
  EXPECT_EQ(options.closeAfter, SdkOptions::kNever);
  EXPECT_EQ(options.analyticsStatus, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(options.pushFile, "messages.json");
}

TEST(SdkOptionsTest, RevenueIsOneFigureForAllOrPerFormat) {
  SdkOptions options;
  std::string error;
  ASSERT_TRUE(options.ApplyFlag("--ads-revenue", "0.5", error)) << error;
  EXPECT_EQ(options.revenue.banner, 0.5);
  EXPECT_EQ(options.revenue.appOpen, 0.5);
  // Applied on top of the 0.5 set for all formats, so only the two named here change. An explicit
  // 0 is a valid revenue, not a request for the default.
  ASSERT_TRUE(options.ApplyFlag("--ads-revenue", "interstitial=0.0125,banner=0", error)) << error;
  EXPECT_EQ(options.revenue.interstitial, 0.0125);
  EXPECT_EQ(options.revenue.banner, 0.0);
  EXPECT_EQ(options.revenue.rewarded, 0.5) << "formats not named keep their value";
}

TEST(SdkOptionsTest, RefusesBadValuesAndLeavesTheOptionAlone) {
  struct Case {
    const char* flag;
    const char* value;
    const char* expected;
  };
  // The nan case matters because both v < 0 and v > 1 are false for it, so a range check written
  // that way would let it through.
  const Case cases[] = {
      {"--ads-fill", "1.5", "--ads-fill needs a number from 0 to 1"},
      {"--ads-fill", "lots", "--ads-fill needs a number from 0 to 1"},
      {"--ads-fill", "nan", "--ads-fill needs a number from 0 to 1"},
      {"--ads-seed", "-3", "--ads-seed needs a whole number"},
      {"--ads-seed", "", "--ads-seed needs a whole number"},
      {"--ads-reward", "sometimes", "always, never or random"},
      {"--ads-revenue", "-1", "needs a revenue of 0 or more"},
      {"--ads-revenue", "video=1", "knows the formats"},
      {"--ads-revenue", "banner=1,", "needs FORMAT=USD items"},
      {"--ad-close-after", "-2", "--ad-close-after needs seconds"},
      {"--analytics-status", "Maybe", "needs one of Available, UnavailableDisabled"},
      {"--push", "", "--push needs a file name"},
      {"--ads-colour", "red", "unknown option --ads-colour"},
  };
  for (const Case& c : cases) {
    // A new object for each case keeps one case from affecting the next and allows the comparison
    // with the defaults.
    SdkOptions options;
    std::string error;
    EXPECT_FALSE(options.ApplyFlag(c.flag, c.value, error)) << c.flag << " " << c.value;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.flag << " " << c.value << " gave: " << error;
    EXPECT_EQ(options.fill, SdkOptions{}.fill);
    // Matters most for "banner=1,": its first item is valid, but the empty one after the comma
    // refuses the whole value, so banner must not have become 1.
    EXPECT_EQ(options.revenue.banner, SdkOptions{}.revenue.banner);
  }
}

TEST(SdkOptionsTest, UsageHasALinePerFlag) {
  std::string usage = SdkOptions::Usage();
  for (const char* flag : {"--ads-fill", "--ads-seed", "--ads-reward", "--ads-revenue", "--ads-display-failures",
                           "--ad-close-after", "--analytics-status", "--push"}) {
    EXPECT_TRUE(SdkOptions::IsFlag(flag)) << flag;
    // The space after the name makes sure the whole flag is found and not just the beginning of a
    // longer one.
    EXPECT_NE(usage.find(std::string(flag) + " "), std::string::npos) << flag;
  }
  // A flag from outside the SDK's list has to be turned down, so a caller can tell which arguments
  // belong to these options.
  EXPECT_FALSE(SdkOptions::IsFlag("--headless"));
}

}  // namespace
