/*
 * Takes the held item out of the hand, sets it down on a holder and runs that spot's effect. Both
 * entry points lead to UnlockEvent, which places the item first and then either starts the timed
 * wash or plays the music and turns the player. The hand is emptied here directly, not through
 * Inventory's drop, so the item is neither thrown nor given to the baby.
 */
#include "interaction/ItemHolder.h"

#include "common/SceneRefs.h"
#include "interaction/GuidedTurn.h"
#include "interaction/Interact.h"
#include "interaction/Inventory.h"
#include "interaction/Item.h"
#include "night/Night.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"

namespace game {

using namespace platform;

void ItemHolder::puttingSomething() {
  IsPut = true;
  UnlockEvent();
}

void ItemHolder::UnlockEvent() {
  Inventory* hand = inventory.Get();
  if (!hand) ReportMissing(*this, "inventory");
  // With empty hands (the item already used up, or a scene call) there is nothing to place, but
  // the spot still does its work: the put was accepted.
  if (hand && hand->CurrentItem) PlaceHeldItem(*hand);

  // Washing takes precedence: with both flags set, the music part is skipped.
  if (PlaceforWashing) {
    Washing();
  } else if (placeforMenuscript) {
    Music.Invoke();
    // The body to turn is the inventory's own object, so this needs the hand as well as the guide.
    if (Transform* guide = rot.Get(); guide && hand) TurnBodyTowards(hand->transform(), *guide);
  }
}

void ItemHolder::PlaceHeldItem(Inventory& hand) {
  GameObject& held = *hand.CurrentItem;
  held.layer = hand.itemLayerID;
  hand.CurrentItemID = -1;
  held.transform().SetParent(nullptr);
  if (Rigidbody* body = held.GetComponent<Rigidbody>()) body->isKinematic = false;
  Debug::Log("kkkkkk");

  // The item may land on another holder, but the wash or music that follows is this one's.
  Transform& spot = SpotInView();
  held.transform().SetPositionAndRotation(spot.position(), spot.rotation());
  Debug::Log("kkkkkk1");

  if (Item* item = held.GetComponent<Item>()) item->PlacedOnSpot = true;
  if (Image* icon = hand.DropButton.Get()) icon->SetEnabled(false);
  hand.CurrentItem = nullptr;
}

Transform& ItemHolder::SpotInView() {
  Inventory* hand = inventory.Get();
  Interact* ray = hand ? hand->interact.Get() : nullptr;
  if (!ray) {
    ReportMissing(*this, "inventory's interact");
    return transform();
  }
  // The holder being looked at now, which a scene call may make another one than this.
  GameObject* seen = ray->RayCastCheck();
  if (ItemHolder* holder = seen ? seen->GetComponent<ItemHolder>() : nullptr) return holder->transform();
  Debug::LogWarning("no item holder in view; the item is put on " + name());
  return transform();
}

void ItemHolder::Washing() {
  GameObject* water = WaterParticles.Get();
  // Without a water object the routine is not started, so no wash is reported.
  if (!water) {
    ReportMissing(*this, "WaterParticles");
    return;
  }
  water->SetActive(true);
  StartRoutine(WashFor3Seconds());
}

Routine ItemHolder::WashFor3Seconds() {
  co_await WaitSeconds(3);
  // The water stops before Night is looked up, so it does not run on when there is nobody to
  // report to.
  SetShown(WaterParticles, false);
  Night* night = Night::Current();
  if (!night) {
    Debug::LogWarning("no game controller to report the wash to");
    co_return;
  }
  night->ReportTask(TaskState::wash);
}

}  // namespace game
