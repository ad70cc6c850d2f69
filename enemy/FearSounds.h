#pragma once
// The enemy's own sounds beyond its steps and strikes: a heartbeat for the sitter while it is
// near, and the chase music. Both loop without a click.
#include "platform/audio/AudioClip.h"

namespace game::fear_sounds {

platform::ClipRef Heartbeat();
platform::ClipRef ChaseMusic();

}  // namespace game::fear_sounds
