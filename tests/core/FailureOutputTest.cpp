// What a failed expectation prints: math types as numbers, long texts as an excerpt round their
// first difference.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "support/TextComparison.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

// PrintToString picks up each type's own printer; a type without one would be dumped as raw bytes.
// Comparing with the exact text also fixes the number format: 1.5 keeps its fraction, -2 gets no
// trailing zeros.
TEST(FailureOutput, MathTypesPrintTheirNumbers) {
  struct Case {
    std::string printed, expected;
  } cases[] = {
      {testing::PrintToString(platform::Vector2(1.5f, -2)), "(1.5, -2)"},
      {testing::PrintToString(Vector3(1, 2.25f, -3)), "(1, 2.25, -3)"},
      {testing::PrintToString(Quaternion::identity()), "(w 1, x 0, y 0, z 0; euler 0, 0, 0)"},
      {testing::PrintToString(platform::Color{1, 0.5f, 0, 1}), "(r 1, g 0.5, b 0, a 1)"},
      {testing::PrintToString(platform::Rect{1, 2, 30, 40}), "(x 1, y 2, 30 x 40)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected);
}

TEST(FailureOutput, LongTextsShowOnlyWhereTheyPart) {
  EXPECT_TRUE(testing_support::SameText(std::string(5000, 'a'), std::string(5000, 'a')));

  std::string expected(20000, 'a');
  std::string actual = expected;
  // A control byte at a known place gives one difference to find. The message must show it as the
  // four characters \x01, which is why the search below doubles the backslash.
  actual[12000] = '\x01';
  testing::AssertionResult result = testing_support::SameText(actual, expected);
  ASSERT_FALSE(result);
  std::string message = result.message();
  EXPECT_NE(message.find("offset 12000"), std::string::npos) << message;
  EXPECT_NE(message.find("\\x01"), std::string::npos) << "bytes a terminal cannot show are escaped";
  EXPECT_LT(message.size(), 300u) << "an excerpt, not the texts";

  result = testing_support::SameText("short", "short and longer");
  // "short" is a prefix of the other text, so no byte differs. The texts part where the shorter
  // one ends, at offset 5, and both lengths, 5 and 16, are given so the reader can tell that one
  // text simply stops.
  EXPECT_NE(std::string(result.message()).find("offset 5 (actual 5 bytes, expected 16)"), std::string::npos)
      << result.message();
}

}  // namespace
