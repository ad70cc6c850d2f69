/*
 * Player contact runs the scene's event lists, and the three checks set a put-down collider on or
 * off from what the inventory holds at the moment of the call. Nothing here polls, so a pick-up or
 * drop inside the volume changes a collider only when its check is called again.
 */
#include "care/TriggerEnter.h"

#include "gamecontrol/GameControll.h"
#include "gamecontrol/SceneRefs.h"
#include "interaction/Inventory.h"
#include "platform/physics/Collider.h"

namespace game {

using namespace platform;

namespace {
bool CarryingBaby(GameControll& controller) {
  Inventory* inventory = controller.inventory.Get();
  if (!inventory) {
    ReportMissing(controller, "inventory");
    return false;
  }
  GameObject* held = inventory->CurrentItem.Get();
  return held && held->name == "Baby";
}

// The pointer to member lets one body serve the three places, and an empty hand switches the place
// off.
void SwitchPlace(Ref<Collider> GameControll::*place) {
  GameControll* controller = GameControll::instance.Get();
  if (!controller) return;
  Collider* collider = (controller->*place).Get();
  if (!collider) return;  // a level without this place
  collider->SetEnabled(CarryingBaby(*controller));
}
}  // namespace

void TriggerEnter::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) trigger.Invoke();
}

void TriggerEnter::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player")) triggerExit.Invoke();
}

void TriggerEnter::DropBabyOnChairCheck() { SwitchPlace(&GameControll::chairMesh); }
void TriggerEnter::DropBabyOnCribCheck() { SwitchPlace(&GameControll::babyCotMesh); }
void TriggerEnter::DropBabyOnChangingTableCheck() { SwitchPlace(&GameControll::changingTableMesh); }

}  // namespace game
