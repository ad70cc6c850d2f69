/*
 * Shows the water at once and leaves it to a routine to hide it.
 */
#include "care/BottleWash.h"

#include "common/SceneRefs.h"

namespace game {

using namespace platform;

void BottleWash::Washing() {
  SetShown(waterParticles, true);
  StartRoutine(Wateroff());
}

Routine BottleWash::Wateroff() {
  co_await WaitSeconds(3);
  SetShown(waterParticles, false);
}

}  // namespace game
