/*
 * Passes the player's presence to the baby: stay and exit both end in SetFlags, which ignores
 * other colliders and writes the common flag and the place's own flag together.
 */
#include "care/BabyPlaceTrigger.h"

#include "common/SceneRefs.h"
#include "platform/physics/Collider.h"

namespace game {

void BabyPlaceTrigger::OnTriggerStay(platform::Collider& other) { SetFlags(other, true); }

void BabyPlaceTrigger::OnTriggerExit(platform::Collider& other) { SetFlags(other, false); }

void BabyPlaceTrigger::SetFlags(platform::Collider& other, bool inside) {
  if (!other.CompareTag("Player")) return;
  BabyBehaviour* baby = babybehaviour.Get();
  if (!baby) {
    ReportMissing(*this, "babybehaviour");
    return;
  }
  baby->babyIsSitting = inside;
  baby->*placeFlag_ = inside;
}

}  // namespace game
