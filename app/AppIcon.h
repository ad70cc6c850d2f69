#pragma once
// The game's icon: a lit window in the dark house with a tall figure standing in it, two green
// points for eyes. One drawing for the window's title bar and the desktop's icon files.
#include "platform/ui/Sprite.h"

namespace app {

// A square picture of `size` pixels with a transparent outside.
platform::SpritePtr PaintAppIcon(int size);

}  // namespace app
