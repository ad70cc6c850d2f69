#include "interaction/Inventory.h"

#include "care/BabyBehaviour.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/SceneRefs.h"
#include "interaction/GuidedTurn.h"
#include "interaction/HoldClearance.h"
#include "interaction/Item.h"
#include "interaction/ItemsDatabase.h"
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

void Report(GameControll& controller, TaskState state) {
  controller.currentState = state;
  controller.TaskCheck();
}

void DisableCollider(const Ref<Collider>& collider) {
  if (Collider* c = collider.Get()) c->SetEnabled(false);
}

// Guided turns after a pick-up skip the first task and the task after a vanish.
bool FollowsATaskWithoutVanish(const GameControll& controller) {
  if (controller.currentTask == 0) return false;
  const Tasks* previous = controller.Levelmanger.Find(controller.levelNumber, controller.currentTask - 1);
  return previous && !previous->babyVanish;
}

bool IsCareItem(const GameObject& object) { return object.name == "feeder" || object.name == "Nappy"; }

bool CurrentTaskIs(const GameControll& controller, TaskState kind) {
  const Tasks* task = controller.CurrentTask();
  return task && task->taskState == kind;
}
}  // namespace

void Inventory::Awake() {
  SetDropIcon(DropButton, false);
  CurrentItemID = -1;
}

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
  if (hand < 0 || hand >= int(handsPos.size()) || !handsPos[hand]) {
    // Without a record there is no hand anchor to hold the item in.
    Debug::LogWarning("cannot pick up " + ItemGO.name + ": item id " + std::to_string(ID) +
                      " has no hand in the item table");
    return;
  }
  CurrentItemID = ID;
  CurrentItem = &ItemGO;
  SetKinematic(ItemGO, true);
  currentHandPos = hand;
  Transform& anchor = *handsPos[hand];
  ItemGO.transform().SetParent(&anchor);
  ItemGO.transform().SetLocalPosition(Vector3::zero());
  ItemGO.transform().SetRotation(anchor.rotation());
  ItemGO.layer = itemCameraLayerID;
  SetDropIcon(DropButton, true);

  GameControll* controller = GameControll::instance.Get();
  if (BabyBehaviour* baby = ItemGO.GetComponent<BabyBehaviour>()) PickUpBaby(*baby, controller);
  Item* item = ItemGO.GetComponent<Item>();
  if (item && item->itemID == 5 && controller) {
    SetShown(controller->Task2arrow, false);
    SetShown(controller->Task2arrow2, true);
    if (controller->Task2Rot && FollowsATaskWithoutVanish(*controller)) GuidedTurn(controller->Task2Rot, true);
  }
  if (item && item->PlacedOnSpot) item->PlacedOnSpot = false;
}

void Inventory::PickUpBaby(BabyBehaviour& baby, GameControll* controller) {
  if (controller) {
    SetShown(controller->babyNavigation, false);
    SetShown(controller->findTheBabyTxt, false);
  }
  baby.babySit = false;
  baby.babySleep = false;
  Debug::Log("Baby Picked up");
  if (!controller) return;
  SetShown(controller->Task1arrow, false);
  SetShown(controller->Task1arrow2, true);
  if (controller->Task1Rot && controller->levelNumber != 2) GuidedTurn(controller->Task1Rot, false);
  if (!FollowsATaskWithoutVanish(*controller)) return;
  if (controller->currentTask == 2 && controller->Task3Rot) GuidedTurn(controller->Task3Rot, false);
  if (controller->currentTask == 3 && controller->Task4Rot) GuidedTurn(controller->Task4Rot, false);
}

void Inventory::GuidedTurn(Ref<Transform>& guide, bool worldRotation) {
  GameControll* controller = GameControll::instance.Get();
  PlayerController* player = controller ? controller->player.Get() : nullptr;
  Transform* target = guide.Get();
  if (!player || !target) return;
  // The guide is used once: it is cleared when the turn completes.
  Ref<Transform>* slot = &guide;
  Ref<GameControll> owner(controller);
  TurnBodyTowards(player->transform(), *target, worldRotation).OnComplete([owner, slot] {
    if (owner) *slot = nullptr;
  });
}

void Inventory::Throw(GameObject& object) {
  Camera* view = cam.Get();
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

void Inventory::LetGoOfHidden(GameObject& held) {
  held.layer = itemLayerID;
  held.transform().SetParent(nullptr);
  CurrentItemID = -1;
  CurrentItem = nullptr;
  SetDropIcon(DropButton, false);
  if (GameControll* controller = GameControll::instance.Get()) SetShown(controller->dropBtn, false);
  Debug::Log(held.name + " was hidden and left the hand");
}

void Inventory::DropItem() { DropingItems(); }

bool Inventory::BabyTakes(const GameObject& careItem) const {
  GameControll* controller = GameControll::instance.Get();
  BabyBehaviour* baby = controller ? controller->BabyObj.Get() : nullptr;
  if (!baby) return false;
  // Out of turn the baby would be fed or changed for nothing and never want it again, and the
  // item would be gone: it is simply thrown instead.
  if (careItem.name == "feeder")
    return baby->hunger == HungerState::isbabyhungry && CurrentTaskIs(*controller, TaskState::feed);
  return baby->clean == CleanState::isbabydirty && CurrentTaskIs(*controller, TaskState::clean);
}

void Inventory::UseOnBaby(GameObject& careItem) {
  careItem.SetActive(false);
  BabyBehaviour& baby = *GameControll::instance->BabyObj;
  if (careItem.name == "feeder")
    baby.Feeder();
  else
    baby.Nanppy();
  Debug::Log(careItem.name);
}

void Inventory::DropingItems() {
  GameObject* held = CurrentItem.Get();
  if (!held) return;
  KeepHeldClearOfWalls();
  held->layer = itemLayerID;
  CurrentItemID = -1;
  held->transform().SetParent(nullptr);
  SetKinematic(*held, false);

  GameControll* controller = GameControll::instance.Get();
  if (held->GetComponent<BabyBehaviour>())
    DropBaby(*held);
  else if (IsCareItem(*held) && BabyTakes(*held))
    UseOnBaby(*held);
  else
    Throw(*held);

  SetDropIcon(DropButton, false);
  if (controller) SetShown(controller->dropBtn, false);
  CurrentItem = nullptr;
}

void Inventory::DropBaby(GameObject& babyObject) {
  BabyBehaviour& baby = *babyObject.GetComponent<BabyBehaviour>();
  GameControll* controller = GameControll::instance.Get();
  auto placeAt = [&](const Ref<Transform>& place) {
    if (Transform* t = place.Get()) babyObject.transform().SetPositionAndRotation(t->position(), t->rotation());
  };
  if (baby.babyIsSitting) {
    if (baby.babyInChair) {
      placeAt(baby.chairTransform);
      baby.babySit = true;
      if (controller) {
        Report(*controller, TaskState::sit);
        DisableCollider(controller->chairMesh);
      }
    } else if (baby.babyInCrib) {
      placeAt(baby.cribTransform);
      baby.babySleep = true;
      if (controller) {
        Report(*controller, TaskState::sleep);
        DisableCollider(controller->babyCotMesh);
      }
    } else if (baby.babyInChangingTable) {
      placeAt(baby.ChangingTableTransform);
      SetShown(nappy, true);
      if (controller) DisableCollider(controller->changingTableMesh);
    }
    SetKinematic(babyObject, true);
  }
  Debug::Log("Baby Sit Properly");
  if (controller) SetShown(controller->babyNavigation, true);
}

void Inventory::RemoveItem() {
  GameObject* held = CurrentItem.Get();
  if (!held) return;
  Destroy(*held);
  CurrentItemID = -1;
  SetDropIcon(DropButton, false);
  CurrentItem = nullptr;
}

void Inventory::PlayItemAnim(const std::string& animName) {
  if (currentHandPos < 0 || currentHandPos >= int(handsPos.size()) || !handsPos[currentHandPos]) return;
  if (Animation* animation = handsPos[currentHandPos]->GetComponent<Animation>()) animation->Play(animName);
}

}  // namespace game
