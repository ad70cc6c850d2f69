/*
 * Starts a countdown at each enabling and deactivates the object when it ends.
 */
#include "toolkit/ShowFor.h"

#include "platform/core/GameObject.h"

namespace game {

void ShowFor::OnEnable() { StartRoutine(HideLater()); }

platform::Routine ShowFor::HideLater() {
  co_await platform::WaitSeconds(seconds);
  gameObject().SetActive(false);
}

}  // namespace game
