/*
 * Checks the JSON reader and writer against each other and against fixed texts: what is written
 * reads back unchanged, bad input is refused with a reason and a position, and extreme numbers,
 * broken bytes and deep nesting have defined results. Parse returns an empty optional on failure
 * and puts the reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/Json.h"

using platform::sdk::Json;

namespace {

// On failure it records the parse error and returns a default Json, so the calling test carries on
// instead of dereferencing an empty optional.
Json Parsed(const std::string& text) {
  std::string error;
  std::optional<Json> value = Json::Parse(text, error);
  EXPECT_TRUE(value) << text << ": " << error;
  return value ? std::move(*value) : Json();
}

TEST(JsonTest, ReadsWhatItWritesKeepingMemberOrderAndNumberKinds) {
  const std::string text =
      R"({"z":1,"a":[true,false,null],"s":"line\nbreak \"q\" \\","d":0.4000000059604645,"five":5.0,"neg":-12,"e":1e+20})";
  Json value = Parsed(text);
  EXPECT_EQ(value.Dump(), text);
  EXPECT_EQ(value.AsObject().front().first, "z");
  EXPECT_TRUE(value.Find("neg")->IsInteger());
  EXPECT_FALSE(value.Find("five")->IsInteger()) << "5.0 stays a double, so a reader can tell it from 5";
  EXPECT_DOUBLE_EQ(value.Find("d")->AsNumber(), double(0.4f));
}

TEST(JsonTest, DecodesUnicodeEscapesAndKeepsTextUtf8) {
  Json value = Parsed(R"(["\u00e9\u20ac", "\ud83c\udf19", "\/"])");
  EXPECT_EQ(value.AsArray()[0].AsString(), "\xC3\xA9\xE2\x82\xAC");
  // The two halves combine to 0x10000 + (0x3C << 10) + 0x319 = 0x1F319, which takes four bytes in
  // UTF-8.
  EXPECT_EQ(value.AsArray()[1].AsString(), "\xF0\x9F\x8C\x99");
  EXPECT_EQ(value.AsArray()[2].AsString(), "/");
  EXPECT_EQ(Json("\xC3\xA9").Dump(), "\"\xC3\xA9\"");
}

TEST(JsonTest, WritesControlAndBrokenBytesAsEscapesSoEveryLineStaysValid) {
  // The literal is split because a hex escape takes in all hex digits that follow: "\x01b" would
  // be one character. The length of 5 counts a, 01, b, FF and c.
  EXPECT_EQ(Json(std::string("a\x01"
                             "b\xFF"
                             "c",
                             5))
                .Dump(),
            R"("a\u0001b\ufffdc")");
  // JSON has no way to write infinity, so null takes its place.
  EXPECT_EQ(Json(std::numeric_limits<double>::infinity()).Dump(), "null");
}

TEST(JsonTest, RefusesBadTextWithWhatAndWhere) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"", "unexpected end of text at line 1, column 1"},
      {"{\"a\":1,}", "expected a member name in quotes at line 1, column 8"},
      {"[1 2]", "expected ',' or ']' in an array at line 1, column 4"},
      {"{\n  \"a\" 1}", "expected ':' after a member name at line 2, column 7"},
      {"\"open", "unterminated string"},
      {"\"tab\there\"", "control character inside a string"},
      {"\"\\x\"", "unknown escape"},
      {"\"\\ud800\"", "high surrogate without its low half"},
      {"\"\\u12\"", "four hex digits"},
      {"01", "unexpected text after the value"},
      {"-", "expected digits"},
      {"1.", "expected digits after '.'"},
      {"1e999", "number out of range"},
      {"tru", "unexpected character 't'"},
      {"{} {}", "unexpected text after the value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Json::Parse(c.text, error)) << c.text;
    // A substring search, so a case may give just the reason or the exact position too.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(JsonTest, RefusesDeepNestingInsteadOfExhaustingTheStack) {
  std::string deep(100000, '[');
  std::string error;
  EXPECT_FALSE(Json::Parse(deep, error));
  EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos);
  // 60 levels stay below the limit of 64 and must still parse.
  EXPECT_TRUE(Json::Parse(std::string(60, '[') + std::string(60, ']'), error));
}

TEST(JsonTest, BigIntegersBecomeDoublesRatherThanWrapping) {
  // The first number is 2^63 - 1, the largest int64_t. The second is one more, no longer fits, and
  // is kept as the double 2^63, which is exact.
  Json value = Parsed("[9223372036854775807, 9223372036854775808]");
  EXPECT_EQ(value.AsArray()[0].AsInteger(), INT64_MAX);
  EXPECT_FALSE(value.AsArray()[1].IsInteger());
  EXPECT_DOUBLE_EQ(value.AsArray()[1].AsNumber(), 9223372036854775808.0);
}

}  // namespace
