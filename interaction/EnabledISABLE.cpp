/*
 * Forwards the component's enable and disable callbacks to two configured event lists.
 */
#include "interaction/EnabledISABLE.h"

namespace game {

void EnabledISABLE::OnEnable() { enable.Invoke(); }
void EnabledISABLE::OnDisable() { disable.Invoke(); }

}  // namespace game
