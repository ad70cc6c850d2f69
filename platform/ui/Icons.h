#pragma once
// Flat icons for the touch buttons and menus, drawn as vector shapes at any size.
#include <string>

#include "platform/ui/Sprite.h"

namespace platform {

enum class IconShape {
  Pause, Play, Close, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Check, Hand, Eye,
  Gear, Speaker, SpeakerMuted, MusicNote, Home, Heart, Star, Lock
};

namespace Sprites {
// A square icon of `size` pixels in one colour on a clear background.
SpritePtr Icon(IconShape shape, int size, const Color& color);
const char* IconName(IconShape shape);
}  // namespace Sprites

}  // namespace platform
