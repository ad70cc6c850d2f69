/*
 * Casts one ray per frame from this object and turns the hit into prompts and, on the Interact
 * button, an action. InteractWith picks one handler by the first component it finds, in the order
 * event, item, lock, door side, holder. The inventory's CurrentItemID, -1 for empty hands, decides
 * which buttons show and whether a lock or holder accepts what is carried. UsableWhileCarrying
 * repeats these tests without acting, so a change to one usually needs the same change in the
 * other.
 */
#include "interaction/Interact.h"

#include "care/BabyBehaviour.h"
#include "common/SceneRefs.h"
#include "interaction/ArrowOn.h"
#include "interaction/Door.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/Inventory.h"
#include "interaction/Item.h"
#include "interaction/ItemHolder.h"
#include "interaction/ItemInfo.h"
#include "interaction/Lock.h"
#include "night/Night.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// Matched against the object's ItemInfo name, so renaming one of these in the scene would give it
// the prompts of an ordinary object.
bool IsPutDownPlace(const std::string& name) {
  return name == "Baby Cot" || name == "Baby Chair" || name == "Changing Table";
}

// Doors and the music stand take the interact button even with full hands.
bool UsedWhileCarrying(const std::string& name) { return name == "Door" || name == "Music script holder"; }

// Works on the button the inventory refers to; SetControllerDropButton goes through the night
// instead.
void SetDropButtonShown(Inventory& hand, bool shown) {
  if (Image* icon = hand.DropButton.Get()) icon->gameObject().SetActive(shown);
}

void SetControllerDropButton(bool shown) {
  if (Night* night = Night::Current()) night->ShowDropButton(shown);
}

// The put-down button is for the baby, in a place where it can be put down.
bool CarryingBabyInAPlace(const Inventory& hand) {
  GameObject* held = hand.CurrentItem.Get();
  BabyBehaviour* baby = held ? held->GetComponent<BabyBehaviour>() : nullptr;
  return baby && baby->babyIsSitting;
}

void ShowInfoBar(bool shown, const std::string& text) {
  Night* night = Night::Current();
  if (!night) return;
  if (shown) night->ShowInfo(text);
  else night->HideInfo();
}
}  // namespace

void Interact::Awake() {
  // The player controller is looked up on the object that holds the inventory.
  if (Inventory* hand = inventory.Get()) player = hand->GetComponent<PlayerController>();
}

GameObject* Interact::RayCastCheck() {
  RaycastHit hit;
  // The nearest hit on these layers decides: an object without the tag hides a tagged one behind
  // it.
  if (!Physics::Raycast(transform().position(), transform().forward(), hit, rayDistance, interactLayers))
    return nullptr;
  return hit.gameObject->CompareTag(interactTag) ? hit.gameObject : nullptr;
}

GameObject* Interact::ObjectInView(ItemInfo*& info) {
  info = nullptr;
  GameObject* seen = RayCastCheck();
  if (!seen) return nullptr;
  info = seen->GetComponent<ItemInfo>();
  // insert gives true only the first time an ID is added, so each object is warned about once and
  // not on every frame.
  if (!info && warnedWithoutInfo_.insert(seen->GetInstanceID()).second)
    Debug::LogWarning(seen->name + " carries the interaction tag but has no ItemInfo; it is ignored");
  return info ? seen : nullptr;
}

void Interact::Update() {
  Inventory* hand = inventory.Get();
  if (!hand) {
    ReportMissing(*this, "inventory");
    return;
  }
  // One ray hit serves the prompts and the interaction of the whole frame.
  ItemInfo* info = nullptr;
  GameObject* seen = ObjectInView(info);
  if (!seen) {
    ShowNothingInView(*hand);
    return;
  }
  // `info` can be dereferenced here because ObjectInView returns an object only together with its
  // ItemInfo.
  ShowPrompts(*hand, *seen, info->itemName);
  if (Input::GetButtonDown("Interact")) InteractWith(*hand, *seen, *info);
}

void Interact::ShowNothingInView(Inventory& hand) {
  SetShown(interactButton, false);
  SetShown(InteractBar, false);
  // This ends a clue opened by ShowClue: ShowPrompts leaves the info bar alone, so the message can
  // stay until nothing is in view.
  ShowInfoBar(false, "");
  if (hand.CurrentItemID != -1) SetDropButtonShown(hand, true);
  SetControllerDropButton(false);
  if (Night* night = Night::Current()) night->ForgetPutIn();
}

void Interact::ShowPrompts(Inventory& hand, GameObject& seen, const std::string& name) {
  // Tested before the hand, so a put-down place hides the interact button even when the hands are
  // empty.
  if (IsPutDownPlace(name)) {
    SetShown(interactButton, false);
    SetControllerDropButton(CarryingBabyInAPlace(hand));
  } else if (hand.CurrentItemID == -1) {
    SetShown(interactButton, true);
    SetControllerDropButton(false);
  } else if (UsedWhileCarrying(name)) {
    SetShown(interactButton, true);
    SetDropButtonShown(hand, false);
    SetControllerDropButton(false);
  } else {
    // Touch players have only the buttons: the hand shows wherever Interact would do something.
    SetShown(interactButton, UsableWhileCarrying(hand, seen, name));
    SetDropButtonShown(hand, true);
    SetControllerDropButton(false);
  }
  SetShown(InteractBar, true);
  if (Text* bar = barTxt.Get()) bar->text = name;
}

// Keeps the component order of InteractWith: an object with both an Item and a Lock counts as an
// item, and so gives false.
bool Interact::UsableWhileCarrying(Inventory& hand, GameObject& seen, const std::string& name) const {
  if (seen.GetComponent<InteractCallEvent>()) return name != "Book";
  if (seen.GetComponent<Item>()) return false;
  // A lock that needs item 3 shows the button only while item 3 is in hand and the lock is closed.
  if (Lock* lock = seen.GetComponent<Lock>()) return hand.CurrentItemID == lock->needItem && !lock->isOpen;
  if (seen.GetComponent<DoorSiders>()) return true;
  if (ItemHolder* holder = seen.GetComponent<ItemHolder>()) {
    GameObject* carried = hand.CurrentItem.Get();
    Item* carriedItem = carried ? carried->GetComponent<Item>() : nullptr;
    return hand.CurrentItemID == holder->needItem && !(carriedItem && carriedItem->PlacedOnSpot);
  }
  return false;
}

void Interact::InteractWith(Inventory& hand, GameObject& seen, const ItemInfo& info) {
  if (InteractCallEvent* call = seen.GetComponent<InteractCallEvent>()) {
    // The book opens only with empty hands.
    if (info.itemName == "Book" && hand.CurrentItemID != -1) return;
    call->interactEvent.Invoke();
  } else if (seen.GetComponent<Item>()) {
    PickUp(hand, seen);
  } else if (seen.GetComponent<Lock>()) {
    UseLock(hand, seen, info);
  } else if (seen.GetComponent<DoorSiders>()) {
    UseDoor(hand, seen);
  } else if (seen.GetComponent<ItemHolder>()) {
    UseHolder(hand, seen, info);
  }
}

void Interact::ShowClue(const ItemInfo& info) { ShowInfoBar(true, info.ClueTxt); }

void Interact::PickUp(Inventory& hand, GameObject& seen) {
  // InteractWith has already found this component, so the pointer is not checked. The same holds
  // for the other three handlers, and a new caller must test first.
  Item& item = *seen.GetComponent<Item>();
  // Sound and arrows come first: they play even when the hand is full and the pick-up is refused.
  if (item.pickupSound) AudioSource::PlayClipAtPoint(item.pickupSound, transform().position());
  if (ArrowOn* arrows = seen.GetComponent<ArrowOn>()) arrows->SwitchArrows();
  hand.AddItem(item.itemID, seen);
}

void Interact::UseLock(Inventory& hand, GameObject& seen, const ItemInfo& info) {
  Lock& lock = *seen.GetComponent<Lock>();
  if (hand.CurrentItemID != lock.needItem) {
    ShowClue(info);
    return;
  }
  // Returning before RemoveItem means that a press on an open lock does not use up another item.
  if (lock.isOpen) return;
  if (lock.removeAfterOpen) hand.RemoveItem();
  if (lock.playItemAnim) hand.PlayItemAnim(lock.itemAnimation);
  lock.UnlockLock();
}

void Interact::UseDoor(Inventory& hand, GameObject& seen) {
  DoorSiders& side = *seen.GetComponent<DoorSiders>();
  Door* door = side.genDoor.Get();
  // A matching key is used up and only unlocks. With keyID 4 and item 4 in hand, this press clears
  // the lock and a later one opens the door, provided no padlock holds it.
  if (door && door->locked && hand.CurrentItemID == door->keyID) {
    hand.RemoveItem();
    door->UnlockDoor();
    return;
  }
  side.InteractWithDoor();
}

void Interact::UseHolder(Inventory& hand, GameObject& seen, const ItemInfo& info) {
  ItemHolder& holder = *seen.GetComponent<ItemHolder>();
  if (hand.CurrentItemID != holder.needItem) {
    ShowClue(info);
    return;
  }
  // The carried item is looked up before RemoveItem, while the hand still refers to it.
  GameObject* carried = hand.CurrentItem.Get();
  Item* carriedItem = carried ? carried->GetComponent<Item>() : nullptr;
  // An item already on its spot is left alone: it stays in the inventory and the holder's event
  // does not run again.
  if (carriedItem && carriedItem->PlacedOnSpot) return;
  if (holder.removeAfterPut) hand.RemoveItem();
  // Set before UnlockEvent, so whatever the event starts finds the holder already marked as
  // filled.
  holder.IsPut = true;
  holder.UnlockEvent();
}

}  // namespace game
