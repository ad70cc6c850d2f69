#pragma once
// The game's icon, drawn in code: a dark house under a crescent moon with one warm window.
#include "platform/ui/Sprite.h"

namespace game::toolkit {

// A new square picture of `size` pixels (the same drawing at every size).
platform::SpritePtr GameIcon(int size = 256);

}  // namespace game::toolkit
