/*
 * Formats floats for display and does int arithmetic that stops at the limits.
 */
#include "toolkit/Numbers.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace game::toolkit {

std::string GeneralNumber(float value) {
  if (value == 0.0f) value = 0.0f;  // drops the sign of -0
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the range up to `end`.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

int SaturatingAdd(int a, int b) {
  // Adding in 64 bits cannot overflow: 2147483647 + 1 becomes 2147483648 and is then cut back to
  // 2147483647.
  int64_t sum = int64_t(a) + int64_t(b);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return int(sum);
}

int Negated(int v) { return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v; }

}  // namespace game::toolkit
