#pragma once
// Comparing long texts (save files, journals, file contents) so that a failure shows where they
// part, not both texts whole:
//   EXPECT_TRUE(testing_support::SameText(ReadText(path), expected));
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testing_support {

// Success when equal; otherwise the lengths, the offset of the first difference and a short,
// escaped excerpt of each text around it.
testing::AssertionResult SameText(std::string_view actual, std::string_view expected);

}  // namespace testing_support
