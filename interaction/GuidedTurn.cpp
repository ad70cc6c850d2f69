/*
 * Starts two one-second tweens on the body together, a move and a turn, and hands back only the
 * turn's handle.
 */
#include "interaction/GuidedTurn.h"

#include "platform/core/Transform.h"

namespace game {

using namespace platform;

TweenHandle TurnBodyTowards(Transform& body, const Transform& guide, bool worldRotation) {
  Vector3 spot(guide.position().x, body.position().y, guide.position().z);
  Tween::LocalMove(body, spot, 1.0f);
  if (worldRotation) return Tween::Rotate(body, guide.eulerAngles(), 1.0f);
  return Tween::LocalRotate(body, guide.eulerAngles(), 1.0f);
}

}  // namespace game
