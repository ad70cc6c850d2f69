/*
 * Pins down the text form of single save values: what the formatters write, what the readers
 * accept, and that a finite float comes back with the same bits. Fixed cases give the exact text,
 * seeded random bit patterns spread over the rest of the float range, and lists of near misses fix
 * what the readers refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "save/SaveValues.h"

namespace sv = game::savevalues;

namespace {

// Floats are compared as bits because == treats -0.0f and 0.0f as equal, which would hide a lost
// sign. memcpy reads the bits without breaking the aliasing rules.
uint32_t Bits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

TEST(SaveValues, FloatsAreWrittenShortestAndReadBackExactly) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},         {2.0f, "2"},         {1e-7f, "1e-07"},     {3.4e38f, "3.4e+38"},
      {-3.5f, "-3.5"},       {123456.7f, "123456.7"}, {16777216.0f, "16777216"}, {1e-45f, "1e-45"},
      {-0.0f, "-0"},         {INFINITY, "INF"},   {-INFINITY, "-INF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sv::FormatFloat(c.value), c.text);
    auto back = sv::ParseFloat(c.text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Bits(*back), Bits(c.value));
  }
  EXPECT_EQ(sv::FormatFloat(NAN), "NaN");
  EXPECT_EQ(sv::FormatFloat(-NAN), "NaN");
  ASSERT_TRUE(sv::ParseFloat("NaN"));
  EXPECT_TRUE(std::isnan(*sv::ParseFloat("NaN")));
}

TEST(SaveValues, EveryFiniteFloatSurvivesTheRoundTrip) {
  // The fixed seed makes a failure repeatable. Drawing raw bits instead of values reaches
  // subnormals, both signs and the whole exponent range; NaN and infinity also turn up and are
  // skipped below.
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    auto back = sv::ParseFloat(sv::FormatFloat(value));
    ASSERT_TRUE(back) << sv::FormatFloat(value);
    ASSERT_EQ(Bits(*back), bits) << sv::FormatFloat(value);
  }
}

TEST(SaveValues, ReadersTakeTheSchemaFormsAndNothingElse) {
  for (const char* text : {"+1.5", ".5", "5.", "1E3", "1e+3", "-2.5e-3", "+INF"}) EXPECT_TRUE(sv::ParseFloat(text)) << text;
  // 1e39 is beyond the largest float, about 3.4e38, and has to be refused, not turned into
  // infinity.
  for (const char* text : {"", " 1", "1 ", "1.5x", "1,5", "1e", "e3", "--1", "+-1", "-", ".", "0x10", "inf", "nan",
                           "Infinity", "INFx", "1e39", "-1e39"})
    EXPECT_FALSE(sv::ParseFloat(text)) << '"' << text << '"';

  EXPECT_EQ(sv::ParseInt("2"), 2);
  EXPECT_EQ(sv::ParseInt("-7"), -7);
  EXPECT_EQ(sv::ParseInt("+3"), 3);
  EXPECT_EQ(sv::ParseInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "2.0", "2147483648", "0x1", "1 ", " 1", "1e2", "two", "+-1"})
    EXPECT_FALSE(sv::ParseInt(text)) << '"' << text << '"';
  EXPECT_EQ(sv::FormatInt(INT32_MIN), "-2147483648");

  EXPECT_EQ(sv::ParseBool("true"), true);
  EXPECT_EQ(sv::ParseBool("false"), false);
  EXPECT_EQ(sv::ParseBool("1"), true);
  EXPECT_EQ(sv::ParseBool("0"), false);
  for (const char* text : {"", "True", "FALSE", "yes", "2", " true"}) EXPECT_FALSE(sv::ParseBool(text)) << text;
  EXPECT_STREQ(sv::FormatBool(true), "true");
  EXPECT_STREQ(sv::FormatBool(false), "false");
}

}  // namespace
