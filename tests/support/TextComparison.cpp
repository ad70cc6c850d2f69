/*
 * Finds the first byte where two texts part and builds a gtest failure around it. SameText passes
 * the same offset to Excerpt for both texts, so the two excerpts line up.
 */
#include "support/TextComparison.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {

namespace {

constexpr size_t kContext = 40;  // characters shown before and after the first difference

// The excerpt with control and non-ASCII bytes escaped, so a binary file prints as one line.
std::string Excerpt(std::string_view text, size_t at) {
  // The offset is unsigned and would wrap below zero: offset 100 starts at 60, offset 10 at 0.
  size_t from = at > kContext ? at - kContext : 0;
  size_t to = std::min(text.size(), at + kContext);
  std::string shown = from > 0 ? "..." : "";
  for (size_t i = from; i < to; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c < 0x20 || c >= 0x7f) {
      // Holds a backslash, an x, two hex digits and the closing zero.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown += char(c);
    }
  }
  if (to < text.size()) shown += "...";
  return shown;
}

}  // namespace

testing::AssertionResult SameText(std::string_view actual, std::string_view expected) {
  if (actual == expected) return testing::AssertionSuccess();
  // Stopping at the shorter length keeps both iterators in range. For "abc" and "abcd" the offset
  // is 3.
  size_t at = std::mismatch(actual.begin(), actual.begin() + std::min(actual.size(), expected.size()), expected.begin())
                  .first -
              actual.begin();
  return testing::AssertionFailure() << "texts differ at offset " << at << " (actual " << actual.size()
                                     << " bytes, expected " << expected.size() << ")\n  actual:   \""
                                     << Excerpt(actual, at) << "\"\n  expected: \"" << Excerpt(expected, at) << "\"";
}

}  // namespace testing_support
