/*
 * Passes the player's crossings of a volume on to two event lists, and offers checks that match a
 * put-down collider to what is carried at the moment of the call. Nothing here polls, so a later
 * change of hand needs another check.
 */
#include "care/TriggerEnter.h"

#include "night/Night.h"
#include "platform/physics/Collider.h"

namespace game {

using namespace platform;

namespace {
bool CarryingBaby(const Night& night) {
  GameObject* held = night.Carried();
  // Exact match: "Baby (1)" does not count.
  return held && held->name == "Baby";
}

void SwitchPlace(PutDownPlace place) {
  Night* night = Night::Current();
  if (!night) return;
  Collider* collider = night->PutDownCollider(place);
  if (!collider) return;  // a level without this place
  collider->SetEnabled(CarryingBaby(*night));
}
}  // namespace

void TriggerEnter::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) trigger.Invoke();
}

void TriggerEnter::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player")) triggerExit.Invoke();
}

void TriggerEnter::DropBabyOnChairCheck() { SwitchPlace(PutDownPlace::Chair); }
void TriggerEnter::DropBabyOnCribCheck() { SwitchPlace(PutDownPlace::Cot); }
void TriggerEnter::DropBabyOnChangingTableCheck() { SwitchPlace(PutDownPlace::ChangingTable); }

}  // namespace game
