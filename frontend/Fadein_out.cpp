/*
 * Each enable starts a routine that switches the panel's own object off after a delay.
 */
#include "frontend/Fadein_out.h"

#include "platform/core/GameObject.h"

namespace game {

using namespace platform;

void Fadein_out::OnEnable() { StartRoutine(HideLater()); }

Routine Fadein_out::HideLater() {
  co_await WaitSeconds(1.5);
  gameObject().SetActive(false);
}

}  // namespace game
