/*
 * Carries one object from pick-up to release. AddItem finds the hand anchor through the item table
 * and hangs the object on it with physics off; while it is carried, LateUpdate keeps it clear of
 * walls or empties the hand if the object was hidden. DropingItems turns physics back on and then
 * chooses: a baby is put down, a bottle or nappy the baby wants now is used up, anything else is
 * thrown. CurrentItem and CurrentItemID must be set and cleared together, and Night may be absent
 * at each step.
 */
#include "interaction/Inventory.h"

#include "care/BabyBehaviour.h"
#include "common/SceneRefs.h"
#include "interaction/HoldClearance.h"
#include "interaction/Item.h"
#include "interaction/ItemsDatabase.h"
#include "night/Night.h"
#include "platform/animation/Animation.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
void SetKinematic(GameObject& object, bool kinematic) {
  if (Rigidbody* body = object.GetComponent<Rigidbody>()) body->isKinematic = kinematic;
}

void SetDropIcon(const Ref<Image>& icon, bool enabled) {
  if (Image* image = icon.Get()) image->SetEnabled(enabled);
}

// A gentle toss: fast enough to land a step or two ahead, slow enough to stay in the room.
constexpr float kThrowSpeed = 3.0f;

// The task is reported and its place closed to the ray until the baby is carried again.
void BabyPlaced(Night* night, TaskState done, PutDownPlace place) {
  if (!night) return;
  // The changing table passes None: its place closes, but no task is reported.
  if (done != TaskState::None) night->ReportTask(done);
  if (Collider* c = night->PutDownCollider(place)) c->SetEnabled(false);
}

bool IsCareItem(const GameObject& object) { return object.name == "feeder" || object.name == "Nappy"; }

bool CurrentTaskIs(const Night& night, TaskState kind) {
  const Tasks* task = night.CurrentTask();
  return task && task->taskState == kind;
}
}  // namespace

void Inventory::Awake() {
  // The player controller sits below the hands and cannot look them up itself.
  if (PlayerController* body = GetComponent<PlayerController>()) body->inventory = this;
  SetDropIcon(DropButton, false);
  CurrentItemID = -1;
}

// The result is a position in Items, not an id: with ids 5 and 9 in the table, asking for 9 gives
// 1.
int Inventory::GetDatabaseID(int32_t id) const {
  const ItemsDatabase* table = database.Get();
  if (!table) return -1;
  for (size_t i = 0; i < table->Items.size(); ++i)
    if (table->Items[i].id == id) return int(i);
  return -1;
}

void Inventory::AddItem(int32_t ID, GameObject& ItemGO) {
  if (CurrentItem) return;
  int record = GetDatabaseID(ID);
  int hand = record >= 0 ? database->Items[record].handPosID : -1;
  // Every check comes before the first change, so a refused pick-up leaves hand and object as they
  // were. With two anchors, handPosID 0 and 1 pass and 2 is refused.
  if (hand < 0 || hand >= int(handsPos.size()) || !handsPos[hand]) {
    // Without a record there is no hand anchor to hold the item in.
    Debug::LogWarning("cannot pick up " + ItemGO.name + ": item id " + std::to_string(ID) +
                      " has no hand in the item table");
    return;
  }
  CurrentItemID = ID;
  CurrentItem = &ItemGO;
  // A body still driven by physics would fall away from the anchor it is about to hang on.
  SetKinematic(ItemGO, true);
  currentHandPos = hand;
  Transform& anchor = *handsPos[hand];
  ItemGO.transform().SetParent(&anchor);
  ItemGO.transform().SetLocalPosition(Vector3::zero());
  ItemGO.transform().SetRotation(anchor.rotation());
  // KeepHeldClearOfWalls leaves this layer out of its mask, so the item is not taken for a wall
  // itself.
  ItemGO.layer = itemCameraLayerID;
  SetDropIcon(DropButton, true);

  if (BabyBehaviour* baby = ItemGO.GetComponent<BabyBehaviour>()) PickUpBaby(*baby);
  if (Night* night = Night::Current()) night->PickedUp(ItemGO);
  Item* item = ItemGO.GetComponent<Item>();
  if (item && item->PlacedOnSpot) item->PlacedOnSpot = false;
}

// Clears the seat flags DropBaby set, so a carried baby no longer counts as sitting or asleep.
void Inventory::PickUpBaby(BabyBehaviour& baby) {
  baby.babySit = false;
  baby.babySleep = false;
  Debug::Log("Baby Picked up");
}

void Inventory::Throw(GameObject& object) {
  Camera* view = cam.Get();
  // The item has already left the hand by now, so without a camera it gets no push and simply
  // drops.
  if (!view) {
    ReportMissing(*this, "cam");
    return;
  }
  if (Rigidbody* body = object.GetComponent<Rigidbody>())
    body->AddForce(view->transform().forward() * kThrowSpeed, ForceMode::VelocityChange);
}

void Inventory::LateUpdate() {
  GameObject* held = CurrentItem.Get();
  if (!held) return;
  if (!held->activeSelf()) {
    LetGoOfHidden(*held);
    return;
  }
  KeepHeldClearOfWalls();
}

void Inventory::KeepHeldClearOfWalls() {
  GameObject* held = CurrentItem.Get();
  Camera* view = cam.Get();
  if (!held || !view) return;
  // Everything solid but the player and what it carries.
  LayerMask solid = Physics::kDefaultRaycastLayers & ~(1u << gameObject().layer) & ~(1u << itemCameraLayerID);
  KeepClearOfWalls(*held, view->transform().position(), solid);
}

// Unlike a drop, this neither throws nor puts down a baby: the object is already out of sight, so
// just the hand's own state is reset.
void Inventory::LetGoOfHidden(GameObject& held) {
  held.layer = itemLayerID;
  held.transform().SetParent(nullptr);
  CurrentItemID = -1;
  CurrentItem = nullptr;
  SetDropIcon(DropButton, false);
  if (Night* night = Night::Current()) night->ShowDropButton(false);
  Debug::Log(held.name + " was hidden and left the hand");
}

void Inventory::DropItem() { DropingItems(); }

// Any name but "feeder" is judged as a nappy, so the caller has to check IsCareItem first. The
// baby's need and the current task must both match: a hungry baby during the wash task does not
// take the bottle.
bool Inventory::BabyTakes(const GameObject& careItem) const {
  Night* night = Night::Current();
  BabyBehaviour* baby = night ? night->Baby() : nullptr;
  if (!baby) return false;
  // Out of turn the baby would be fed or changed for nothing and never want it again, and the
  // item would be gone: it is simply thrown instead.
  if (careItem.name == "feeder")
    return baby->hunger == HungerState::isbabyhungry && CurrentTaskIs(*night, TaskState::feed);
  return baby->clean == CleanState::isbabydirty && CurrentTaskIs(*night, TaskState::clean);
}

void Inventory::UseOnBaby(GameObject& careItem) {
  careItem.SetActive(false);
  // Only called when BabyTakes found the baby.
  BabyBehaviour& baby = *Night::Current()->Baby();
  if (careItem.name == "feeder")
    baby.Feeder();
  else
    baby.Nanppy();
  Debug::Log(careItem.name);
}

void Inventory::DropingItems() {
  GameObject* held = CurrentItem.Get();
  if (!held) return;
  // Must run while CurrentItem is set and the item is still on the held layer; after the layer
  // change below, the wall test could hit the item itself.
  KeepHeldClearOfWalls();
  held->layer = itemLayerID;
  CurrentItemID = -1;
  held->transform().SetParent(nullptr);
  // Comes before the branches because a kinematic body ignores the push in Throw, and because
  // DropBaby turns it on again for a seated baby.
  SetKinematic(*held, false);

  // The baby is tested first, so it is never tossed like an item.
  if (held->GetComponent<BabyBehaviour>())
    DropBaby(*held);
  else if (IsCareItem(*held) && BabyTakes(*held))
    UseOnBaby(*held);
  else
    Throw(*held);

  SetDropIcon(DropButton, false);
  if (Night* night = Night::Current()) night->ShowDropButton(false);
  CurrentItem = nullptr;
}

// The first matching place wins, in the order chair, crib, changing table. A baby that is not at a
// seat keeps the physics DropingItems gave it and falls from where it was carried.
void Inventory::DropBaby(GameObject& babyObject) {
  BabyBehaviour& baby = *babyObject.GetComponent<BabyBehaviour>();
  Night* night = Night::Current();
  auto placeAt = [&](const Ref<Transform>& place) {
    // With no transform set the baby stays where it was let go, yet the flags and the task report
    // still follow.
    if (Transform* t = place.Get()) babyObject.transform().SetPositionAndRotation(t->position(), t->rotation());
  };
  if (baby.babyIsSitting) {
    if (baby.babyInChair) {
      placeAt(baby.chairTransform);
      baby.babySit = true;
      BabyPlaced(night, TaskState::sit, PutDownPlace::Chair);
    } else if (baby.babyInCrib) {
      placeAt(baby.cribTransform);
      baby.babySleep = true;
      BabyPlaced(night, TaskState::sleep, PutDownPlace::Cot);
    } else if (baby.babyInChangingTable) {
      placeAt(baby.ChangingTableTransform);
      SetShown(nappy, true);
      BabyPlaced(night, TaskState::None, PutDownPlace::ChangingTable);
    }
    // Holds the baby in its pose; with physics on it could slide or fall out of the seat.
    SetKinematic(babyObject, true);
  }
  Debug::Log("Baby Sit Properly");
  if (night) night->ShowBabyGuide(true);
}

void Inventory::RemoveItem() {
  GameObject* held = CurrentItem.Get();
  if (!held) return;
  Destroy(*held);
  CurrentItemID = -1;
  SetDropIcon(DropButton, false);
  // Cleared here rather than left to Destroy, so AddItem can fill the hand again straight away.
  CurrentItem = nullptr;
}

void Inventory::PlayItemAnim(const std::string& animName) {
  // currentHandPos is not reset when the item leaves, so the animation still plays on the last
  // hand used, even after RemoveItem.
  if (currentHandPos < 0 || currentHandPos >= int(handsPos.size()) || !handsPos[currentHandPos]) return;
  if (Animation* animation = handsPos[currentHandPos]->GetComponent<Animation>()) animation->Play(animName);
}

}  // namespace game
