/*
 * Waits in a routine begun by Start, then destroys the whole object, not just this component.
 */
#include "interaction/DestroyDelay.h"

namespace game {

using namespace platform;

void DestroyDelay::Start() { StartRoutine(DestroyAfterDelay()); }

Routine DestroyDelay::DestroyAfterDelay() {
  co_await WaitSeconds(destroyDelay);
  Destroy(gameObject());
}

}  // namespace game
