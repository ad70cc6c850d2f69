#pragma once
// Ad calls never take the game down: whatever an ad operation throws (a missing façade, a dead
// reference, a missing resource) is written to the debug log and the caller carries on.
#include <functional>

namespace game {

void AdGuard(const std::function<void()>& body);

}  // namespace game
