#pragma once
// Ad calls never take the game down: whatever an ad operation throws (a missing façade, a dead
// reference, a missing resource) is written to the debug log and the caller carries on.
#include <functional>

namespace game {

class Duskling_AdManager;

void AdGuard(const std::function<void()>& body);

// Runs `body` on the façade inside AdGuard. A run without the façade (a scene started straight,
// without the start scene that creates it) has no ads, so there is nothing to report.
void WithFacade(const std::function<void(Duskling_AdManager&)>& body);

}  // namespace game
