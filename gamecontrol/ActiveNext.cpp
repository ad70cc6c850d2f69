/*
 * Publishes the component through a static reference; the last one to wake holds it.
 */
#include "gamecontrol/ActiveNext.h"

namespace game {

platform::Ref<ActiveNext> ActiveNext::Instance;

void ActiveNext::Awake() { Instance = this; }

}  // namespace game
