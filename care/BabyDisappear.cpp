/*
 * Moves the baby about the house in answer to two events, the player entering the volume and the
 * piano being played. Both go through the controller's static instance and do nothing without it.
 * They share its BabyDisapearingRegularly flag: entering sets it, and the piano handler works only
 * while it is set, then clears it.
 */
#include "care/BabyDisappear.h"

#include "care/BabyBehaviour.h"
#include "care/CareReport.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/SceneRefs.h"
#include "interaction/Inventory.h"
#include "platform/core/Log.h"
#include "platform/physics/SphereCollider.h"

namespace game {

using namespace platform;

namespace {
// Acts only when the held item is the baby; any other item stays in the player's hand.
void DropCarriedBaby(GameControll& controller) {
  Inventory* inventory = controller.inventory.Get();
  GameObject* held = inventory ? inventory->CurrentItem.Get() : nullptr;
  if (!held || !held->GetComponent<BabyBehaviour>()) return;
  inventory->DropingItems();
  Debug::Log("removed");
}
}  // namespace

void BabyDisappear::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  GameControll* controller = GameControll::instance.Get();
  if (!controller) return;
  // A negative authored start counts as past the end too: the list starts again.
  if (CurrentPos < 0 || CurrentPos >= int(BabyPos.size())) CurrentPos = 0;
  // The baby leaves the hand before BabyVanish moves it, so the inventory no longer holds it by
  // then.
  DropCarriedBaby(*controller);
  // With an empty list CurrentPos is 0 and still out of range, so the test is needed even after
  // the reset above.
  if (CurrentPos < int(BabyPos.size()) && BabyPos[CurrentPos])
    controller->BabyVanish(*BabyPos[CurrentPos]);
  else
    Debug::LogWarning("vanish volume " + name() + " has no place " + std::to_string(CurrentPos) + " to send the baby to");
  // Advances even when the place was missing, so one gap does not block the places after it.
  ++CurrentPos;
  controller->BabyDisapearingRegularly = true;
}

void BabyDisappear::onpianoPlay() {
  GameControll* controller = GameControll::instance.Get();
  if (!controller || !controller->BabyDisapearingRegularly) return;
  if (SphereCollider* volume = GetComponent<SphereCollider>()) volume->SetEnabled(false);
  if (Transform* piano = Piano.Get())
    controller->BabyVanish(*piano);
  else
    ReportMissing(*this, "Piano");
  ReportTask(TaskState::music);
  controller->Piano();
  gameObject().SetActive(false);
  // Cleared last, so the steps above run with the mode still on; a later call then returns at the
  // top.
  controller->BabyDisapearingRegularly = false;
}

}  // namespace game
