/*
 * Runs the configured event list, the same one Interact invokes directly.
 */
#include "interaction/InteractCallEvent.h"

namespace game {

void InteractCallEvent::InteractCall() { interactEvent.Invoke(); }

}  // namespace game
