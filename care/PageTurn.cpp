/*
 * A tap becomes a message with an int, sent up from the button's object, so the button holds no
 * reference to the book. A jump button whose name yields no number logs a warning and sends
 * nothing.
 */
#include "care/PageTurn.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace game {

using namespace platform;

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at positions 3 and 4 of `name`, when both are decimal digits.
std::optional<int> PageNumberIn(const std::string& name) {
  // The length test comes first, so name[4] exists: "pg_07" gives 0 * 10 + 7 = 7, while "pg_7" is
  // too short.
  if (name.size() < 5 || !IsDigit(name[3]) || !IsDigit(name[4])) return std::nullopt;
  return (name[3] - '0') * 10 + (name[4] - '0');
}
}  // namespace

void PageTurn::OnMouseDown() {
  const char* message = "TurnPage";
  int value = direction;
  if (direction == 0) {
    std::optional<int> number = PageNumberIn(name());
    if (!number) {
      Debug::LogWarning("page button " + name() + " has no two-digit page number at positions 3 and 4");
      return;
    }
    message = "TurnToPage";
    value = *number;
  }
  if (!gameObject().SendMessageUpwards(message, value))
    Debug::LogWarning("page button " + name() + " has no book above it to turn");
}

}  // namespace game
