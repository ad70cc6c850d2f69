// The controller as the running night: what the subsystems report to it and ask of it.
#include "care/BabyBehaviour.h"
#include "common/SceneRefs.h"
#include "gamecontrol/GameControll.h"
#include "interaction/GuidedTurn.h"
#include "interaction/Inventory.h"
#include "interaction/Item.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// Picking up item 5 (the bottle) moves the second task's guide on.
constexpr int kGuidingItemID = 5;
}  // namespace

// The state is stored before TaskCheck runs, because TaskCheck takes no argument and the reported
// result reaches it only through the controller.
void GameControll::ReportTask(TaskState done) {
  currentState = done;
  TaskCheck();
}

// Guided turns after a pick-up skip the first task and the task after a vanish.
bool GameControll::FollowsATaskWithoutVanish() const {
  // Leaving early for task 0 keeps the lookup below from asking for task -1. For task 2 the answer
  // is true only if task 1 exists on this level and has babyVanish off.
  if (currentTask == 0) return false;
  const Tasks* previous = Levelmanger.Find(levelNumber, currentTask - 1);
  return previous && !previous->babyVanish;
}

// True only when both the bar and its text exist. If one is missing, the other is still updated.
bool GameControll::ShowInfo(const std::string& text) {
  SetShown(infoBar, true);
  Text* bar = infoBarTxt.Get();
  if (bar) bar->text = text;
  return infoBar && bar;
}

// Empties the text as well as hiding the bar, so InfoText does not go on returning a message that
// has left the screen.
void GameControll::HideInfo() {
  SetShown(infoBar, false);
  if (Text* bar = infoBarTxt.Get()) bar->text = "";
}

std::string GameControll::InfoText() const {
  const Text* bar = infoBarTxt.Get();
  return bar ? bar->text : "";
}

Transform* GameControll::SitterBody() const {
  PlayerController* p = player.Get();
  return p ? &p->transform() : nullptr;
}

// Null has two causes: no inventory, which is reported, or a CurrentItem that refers to nothing,
// which is not.
GameObject* GameControll::Carried() const {
  Inventory* hands = inventory.Get();
  if (!hands) {
    ReportMissing(*this, "inventory");
    return nullptr;
  }
  return hands->CurrentItem.Get();
}

// True means there was an inventory to ask, not that something was dropped.
bool GameControll::DropCarried() {
  Inventory* hands = inventory.Get();
  if (!hands) return false;
  hands->DropingItems();
  return true;
}

void GameControll::ShowDropButton(bool shown) { SetShown(dropBtn, shown); }

BabyBehaviour* GameControll::Baby() const { return BabyObj.Get(); }

void GameControll::ShowBabyGuide(bool shown) { SetShown(babyNavigation, shown); }

Collider* GameControll::PutDownCollider(PutDownPlace place) const {
  switch (place) {
    case PutDownPlace::Chair: return chairMesh.Get();
    case PutDownPlace::Cot: return babyCotMesh.Get();
    case PutDownPlace::ChangingTable: return changingTableMesh.Get();
  }
  // Reached only by a value outside the three places above, such as one cast from an integer.
  return nullptr;
}

void GameControll::PickedUp(GameObject& item) {
  if (item.GetComponent<BabyBehaviour>()) BabyPickedUp();
  const Item* picked = item.GetComponent<Item>();
  if (!picked || picked->itemID != kGuidingItemID) return;
  SetShown(Task2arrow, false);
  SetShown(Task2arrow2, true);
  if (Task2Rot && FollowsATaskWithoutVanish()) GuideTurn(Task2Rot, true);
}

void GameControll::BabyPickedUp() {
  SetShown(babyNavigation, false);
  SetShown(findTheBabyTxt, false);
  SetShown(Task1arrow, false);
  SetShown(Task1arrow2, true);
  // This turn does not depend on the current task: it runs on a pick-up of the baby while the slot
  // is filled, except at level number 2.
  if (Task1Rot && levelNumber != 2) GuideTurn(Task1Rot, false);
  if (!FollowsATaskWithoutVanish()) return;
  // Tasks count from 0 but the guides from 1, so currentTask 2 uses Task3Rot.
  if (currentTask == 2 && Task3Rot) GuideTurn(Task3Rot, false);
  if (currentTask == 3 && Task4Rot) GuideTurn(Task4Rot, false);
}

// `guide` must be a field of this controller, not a local: its address is kept until the turn
// completes.
void GameControll::GuideTurn(Ref<Transform>& guide, bool worldRotation) {
  PlayerController* p = player.Get();
  Transform* target = guide.Get();
  if (!p || !target) return;
  // The guide is used once: it is cleared when the turn completes.
  Ref<Transform>* slot = &guide;
  // The slot lies inside the controller, so the callback tests this reference before writing
  // through the pointer, in case the controller is gone by then.
  Ref<GameControll> owner(this);
  TurnBodyTowards(p->transform(), *target, worldRotation).OnComplete([owner, slot] {
    if (owner) *slot = nullptr;
  });
}

}  // namespace game
