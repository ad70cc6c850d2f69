/*
 * Passes the component's enable and disable callbacks on to the guarded MREC calls.
 */
#include "scenes/menu/MrecWhileShown.h"

#include "ads/GuardedAdCalls.h"

namespace scenes {

void MrecWhileShown::OnEnable() { game::guarded::Applovin_Show_MREC_Ad(); }

void MrecWhileShown::OnDisable() { game::guarded::Applovin_Hide_MREC_Ad(); }

}  // namespace scenes
