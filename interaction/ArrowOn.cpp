/*
 * Swaps two sets of guide arrows, then starts turning the sitter towards `rot`. The arrows change
 * even when the guide or the night is missing.
 */
#include "interaction/ArrowOn.h"

#include "common/SceneRefs.h"
#include "interaction/GuidedTurn.h"
#include "night/Night.h"

namespace game {

using namespace platform;

void ArrowOn::SwitchArrows() {
  SetShown(arrowstoOff, false);
  SetShown(arrowstoOn, true);
  Transform* guide = rot.Get();
  if (!guide) {
    ReportMissing(*this, "rot");
    return;
  }
  Night* night = Night::Current();
  if (Transform* body = night ? night->SitterBody() : nullptr) TurnBodyTowards(*body, *guide);
}

}  // namespace game
