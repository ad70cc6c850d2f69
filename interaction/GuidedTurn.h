#pragma once
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace game {

// Walks the player's body in 1 s onto a guide's spot (keeping the body's height) while turning it
// to the guide's rotation, the shortest way; `worldRotation` turns in world space instead of local.
// Returns the turn's tween, for callers that act when the turn finishes.
platform::TweenHandle TurnBodyTowards(platform::Transform& body, const platform::Transform& guide,
                                      bool worldRotation = false);

}  // namespace game
