/*
 * Checks what the interaction ray shows and does for items, padlocks, doors, holders and event
 * objects, with empty and with full hands. A test places its objects in the room, aims the camera
 * with LookAt, which also runs a frame, and then reads the prompts or presses Interact for one
 * more frame. SetUp builds a fresh room for each test, but within a test the hand, the info bar
 * and the objects keep their state from step to step. Rows and steps therefore can't be reordered
 * freely.
 */
#include "interaction/ArrowOn.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/ItemHolder.h"
#include "interaction/Lock.h"
#include "InteractionRoom.h"

using namespace platform;
using game::TaskState;

namespace {

class InteractTest : public interaction_test::InteractionTest {
 protected:
  void SetUp() override { BuildRoom({TaskState::wash}); }

  game::Inventory& Hand() { return *room.inventory; }
  // This reads whether the icon's object is active, which is separate from the enabled() flag of
  // the image that the pick-up and holder tests check.
  bool DropObjectShown() { return room.dropIcon->gameObject().activeSelf(); }
};

TEST_F(InteractTest, PromptsFollowWhatIsInViewAndWhatIsCarried) {
  GameObject& chair = Interactable("Chair", "Baby Chair", {-3, 1.6f, 3});
  GameObject& cup = Interactable("Cup", "Cup", {3, 1.6f, 3});
  GameObject& door = Interactable("DoorSide", "Door", {0, 1.6f, 6});
  GameObject& stand = Interactable("Stand", "Music script holder", {-3, 1.6f, 6});
  // Rows with empty hands come first, because the spoon taken at the first carrying row stays in
  // the hand to the end. While carrying, the cup leaves the drop icon on, but the chair, the door
  // and the music stand don't.
  struct Case {
    GameObject* inView;  // nullptr: looking at nothing
    bool carrying;
    bool dropObjectBefore;
    bool button, bar, dropObject, dropBtn;
  } cases[] = {
      {nullptr, false, false, false, false, false, false},
      {&chair, false, false, false, true, false, false},
      {&cup, false, false, true, true, false, false},
      {&door, false, false, true, true, false, false},
      {nullptr, true, false, false, false, true, false},  // only the inventory's drop button stays
      {&chair, true, false, false, true, false, false},  // the put-down button is for the baby
      {&cup, true, false, false, true, true, false},
      {&door, true, true, true, true, false, false},
      {&stand, true, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    std::string label = c.inView ? c.inView->name : "nothing";
    SCOPED_TRACE(label + (c.carrying ? ", carrying" : ", empty hands"));
    if (c.carrying && Hand().CurrentItemID == -1) Holding("Spoon", 3);
    // The icon starts from a chosen state, so a row can prove a change: the door and stand rows
    // start with it on and expect it off, and the carried cup starts with it off and expects it
    // on.
    room.dropIcon->gameObject().SetActive(c.dropObjectBefore);
    // Old contents are planted before each look, so that an empty view has something to clear and
    // an object in view has something to leave alone.
    game::SetShown(room.controller->infoBar, true);
    room.controller->infoBarTxt->text = "an old clue";
    room.controller->thingPutIn = true;
    if (c.inView)
      LookAt(*c.inView);
    else
      LookAway();
    EXPECT_EQ(Shown(room.interactButton), c.button);
    EXPECT_EQ(Shown(room.nameBar), c.bar);
    EXPECT_EQ(DropObjectShown(), c.dropObject);
    EXPECT_EQ(Shown(room.controller->dropBtn), c.dropBtn);
    if (c.inView) {
      EXPECT_EQ(room.barText->text, c.inView->GetComponent<game::ItemInfo>()->itemName);
      EXPECT_TRUE(Shown(room.controller->infoBar)) << "only looking at nothing clears the info bar";
    } else {
      EXPECT_FALSE(Shown(room.controller->infoBar));
      EXPECT_EQ(InfoBarText(), "");
      EXPECT_FALSE(room.controller->thingPutIn);
    }
  }
}

// "Put the baby down" is offered only with the baby in the arms, standing in a put-down place.
TEST_F(InteractTest, PutTheBabyDownShowsOnlyWhileCarryingTheBabyInAPlace) {
  GameObject& chair = Interactable("Chair", "Baby Chair", {-3, 1.6f, 3});
  // AddItem(2, ...) below takes the baby by its id, so the item table needs a record with that id;
  // the final 0 is the hand anchor.
  Hand().database->Items.push_back({"Baby", 2, {}, 0});
  struct Case {
    const char* label;
    bool carryBaby, inPlace, shown;
  } cases[] = {
      {"empty hands in the place", false, true, false},
      {"the baby, outside the place", true, false, false},
      {"the baby, in the place", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The baby is taken once, at the second row, and stays in the arms for the third, so the
    // empty-handed row has to come first.
    if (c.carryBaby && !Hand().CurrentItem) Hand().AddItem(2, *room.baby);
    // Both flags move together here, so the test doesn't tell which of them the button depends on.
    room.babyState->babyIsSitting = c.inPlace;
    room.babyState->babyInChair = c.inPlace;
    LookAt(chair);
    EXPECT_EQ(Shown(room.controller->dropBtn), c.shown);
    EXPECT_FALSE(Shown(room.interactButton));
  }
}

// With full hands the hand button shows wherever Interact would do something: touch players
// have nothing else to press.
TEST_F(InteractTest, WhileCarryingTheHandButtonShowsWhereverInteractDoesSomething) {
  // The hand holds id 7 throughout, and 99 stands for an id it doesn't hold. The holder and the
  // closed padlock that need 7 show the button, while their twins that need 99 don't.
  constexpr int32_t kKey = 7;
  GameObject& washing = Interactable("Washing", "Washing spot", {-3, 1.6f, 3});
  washing.AddComponent<game::ItemHolder>().needItem = kKey;
  GameObject& shelf = Interactable("Shelf", "Shelf", {3, 1.6f, 3});
  shelf.AddComponent<game::ItemHolder>().needItem = 99;
  // These padlocks hang on no door, so only their needed item and their open flag can decide the
  // button.
  game::Lock& padlock = MakePadlock("Padlock", nullptr, kKey, {-3, 1.6f, 6});
  game::Lock& other = MakePadlock("OtherPadlock", nullptr, 99, {3, 1.6f, 6});
  game::Lock& opened = MakePadlock("OpenPadlock", nullptr, kKey, {0, 1.6f, 8});
  opened.isOpen = true;
  GameObject& bed = Interactable("Bed", "Bed", {-6, 1.6f, 3});
  bed.AddComponent<game::InteractCallEvent>();
  GameObject& book = Interactable("BookObject", "Book", {6, 1.6f, 3});
  book.AddComponent<game::InteractCallEvent>();
  game::Item& cup = Pickable("Cup", 5, {0, 1.6f, 3});
  // The opened padlock wants the held key but has no more use for it, the book needs empty hands,
  // and the cup can't be picked up with full ones, so all three hide the button.
  struct Case {
    GameObject* inView;
    bool button;
  } cases[] = {
      {&washing, true}, {&shelf, false},          {&padlock.gameObject(), true}, {&other.gameObject(), false},
      {&opened.gameObject(), false}, {&bed, true}, {&book, false},                {&cup.gameObject(), false},
  };
  Holding("Key", kKey);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inView->name);
    LookAt(*c.inView);
    EXPECT_EQ(Shown(room.interactButton), c.button);
    EXPECT_TRUE(DropObjectShown()) << "dropping stays possible";
  }
}

TEST_F(InteractTest, UntaggedObjectsAndTaggedOnesWithoutInfoCountAsNothing) {
  game::Item& loose = Pickable("Loose", 4, {0, 1.6f, 3});
  Destroy(*loose.GetComponent<game::ItemInfo>());
  game::Item& untagged = Pickable("Untagged", 6, {3, 1.6f, 3});
  untagged.gameObject().tag = "Untagged";
  engine->Frame();
  for (game::Item* item : {&loose, &untagged}) {
    SCOPED_TRACE(item->name());
    // The button is forced on first, so finding it hidden proves that the ray handled the view as
    // empty and didn't just leave the button untouched.
    game::SetShown(room.interactButton, true);
    LookAt(item->gameObject());
    EXPECT_FALSE(Shown(room.interactButton)) << "handled as nothing in view";
    EXPECT_FALSE(Shown(room.nameBar));
    PressInteract();
    EXPECT_EQ(Hand().CurrentItemID, -1);
  }
  // A line counts only if it starts with the phrase, since find must return 0. The loose item was
  // in view for at least two frames, one in LookAt and one in PressInteract, so a warning on every
  // frame would give more than 1.
  int warnings = 0;
  for (const LogLine& line : CurrentLog().lines()) warnings += line.text.find("Loose carries") == 0;
  EXPECT_EQ(warnings, 1) << "warned once, not every frame";
}

TEST_F(InteractTest, PickUpPlaysItsSoundAndArrowsAndASecondPickUpIsRefusedButStillDoesBoth) {
  GameObject& guide = ActiveScene().CreateObject("Guide");
  guide.transform().SetPosition({4, 0, 4});
  guide.transform().SetEulerAngles({0, 90, 0});
  // Both items share one guide object but get their own pair of panels, so the switched panels
  // show which item's arrows ran.
  auto withArrows = [&](game::Item& item) -> game::ArrowOn& {
    item.pickupSound = Sounds::Get("pickup");
    game::ArrowOn& arrows = item.gameObject().AddComponent<game::ArrowOn>();
    arrows.arrowstoOff = Panel(ActiveScene(), item.name() + "Off");
    arrows.arrowstoOff->SetActive(true);
    arrows.arrowstoOn = Panel(ActiveScene(), item.name() + "On");
    arrows.rot = guide.transform();
    return arrows;
  };
  game::Item& bottle = Pickable("Bottle", 1, {0, 1.6f, 3});
  game::ArrowOn& bottleArrows = withArrows(bottle);
  game::Item& key = Pickable("Key", 7, {-3, 1.6f, 3});
  game::ArrowOn& keyArrows = withArrows(key);

  LookAt(bottle.gameObject());
  PressInteract();
  EXPECT_EQ(OneShotSounds(), 1);
  EXPECT_FALSE(bottleArrows.arrowstoOff->activeSelf());
  EXPECT_TRUE(bottleArrows.arrowstoOn->activeSelf());
  EXPECT_EQ(Hand().CurrentItemID, 1);
  EXPECT_EQ(bottle.transform().parent(), room.inventory->handsPos[0].Get());
  EXPECT_EQ(bottle.gameObject().layer, interaction_test::kHeldLayer);
  EXPECT_TRUE(room.dropIcon->enabled());
  // LookAt had stood the player at z 1.5, in front of the bottle at z 3, so reaching x 4, z 4 and
  // a turn of 90 degrees can only come from the guide.
  engine->RunSeconds(1.1);
  Vector3 body = room.player->transform().position();
  EXPECT_NEAR(body.x, 4.0f, 0.01f) << "guided onto the arrow's spot";
  EXPECT_NEAR(body.z, 4.0f, 0.01f);
  EXPECT_NEAR(room.player->transform().eulerAngles().y, 90.0f, 0.1f);

  // OneShotSounds counts what is playing now, so the bottle's sound must be gone for the 1 below
  // to mean the key's.
  engine->RunSeconds(1.0);  // the first sound has ended
  LookAt(key.gameObject());
  PressInteract();
  EXPECT_EQ(OneShotSounds(), 1) << "the refused pick-up still sounds";
  EXPECT_TRUE(keyArrows.arrowstoOn->activeSelf()) << "and still switches its arrows";
  EXPECT_EQ(Hand().CurrentItemID, 1);
  EXPECT_EQ(Hand().CurrentItem.Get(), &bottle.gameObject());
  EXPECT_EQ(key.transform().parent(), nullptr);
}

TEST_F(InteractTest, PadlockOpensWithItsItemOnceAndShowsItsClueForAnyOther) {
  DoorRig rig = MakeDoor("Door", {5, 0, 8});
  game::Lock& lock = MakePadlock("Padlock", rig.door.Get(), 7, {0, 1.6f, 3});
  lock.removeAfterOpen = true;
  lock.playItemAnim = true;

  Holding("Spoon", 3);
  LookAt(lock.gameObject());
  PressInteract();
  EXPECT_TRUE(Shown(room.controller->infoBar));
  EXPECT_EQ(InfoBarText(), "It needs its key");
  EXPECT_FALSE(lock.isOpen);
  // The hand takes one item at a time, so the spoon has to go before the key can be held.
  Hand().DropingItems();

  Holding("Key", 7);
  LookAt(lock.gameObject());
  PressInteract();
  EXPECT_TRUE(lock.isOpen);
  // MakePadlock raised the door's count to 1, and opening the padlock brings it back to 0.
  EXPECT_EQ(rig.door->locksCount, 0);
  EXPECT_EQ(Hand().CurrentItemID, -1) << "the key is used up";
  EXPECT_TRUE(room.handAnimation->IsPlaying("UseKey"));
  EXPECT_TRUE(lock.lockAnimation->IsPlaying("Unlock"));
  EXPECT_FALSE(lock.GetComponent<Rigidbody>()->isKinematic) << "falls off";

  // The hand's UseKey clip lasts 0.5 seconds, so after a full second a playing clip could only
  // come from a second opening. The count must also stay at 0 and not drop to -1.
  engine->RunSeconds(1);
  Holding("SpareKey", 7);
  LookAt(lock.gameObject());
  PressInteract();
  EXPECT_EQ(Hand().CurrentItemID, 7) << "an open padlock ignores its item";
  EXPECT_FALSE(room.handAnimation->IsPlaying("UseKey"));
  EXPECT_EQ(rig.door->locksCount, 0);
}

TEST_F(InteractTest, ALockedDoorRattlesForTheWrongItemAndIsUnlockedNotOpenedByItsKey) {
  DoorRig rig = MakeDoor("Door", {0, 0, 3});
  rig.door->locked = true;
  for (bool carrying : {false, true}) {
    SCOPED_TRACE(carrying ? "wrong item" : "empty hands");
    if (carrying) Holding("Spoon", 3);
    // The rattle lasts 0.3 seconds, so by now the last one has ended and the one checked below
    // must come from the new press. The info bar is hidden for the same reason.
    engine->RunSeconds(0.5);
    game::SetShown(room.controller->infoBar, false);
    LookAt(rig.sideA->gameObject());
    PressInteract();
    EXPECT_TRUE(rig.door->animationDoor->IsPlaying("Rattle"));
    EXPECT_EQ(InfoBarText(), "Door is Locked!!");
    EXPECT_TRUE(Shown(room.controller->infoBar));
    EXPECT_EQ(rig.door->state, 0);
  }
  EXPECT_EQ(Hand().CurrentItemID, 3) << "the wrong item is kept";
  Hand().DropingItems();

  engine->RunSeconds(0.5);
  // MakeDoor gives the door key id 7, which this item matches and the spoon's 3 does not.
  Holding("Key", 7);
  LookAt(rig.sideA->gameObject());
  PressInteract();
  EXPECT_FALSE(rig.door->locked);
  EXPECT_EQ(Hand().CurrentItemID, -1) << "the key is used up";
  EXPECT_EQ(rig.door->state, 0) << "unlocking does not open";
  EXPECT_FALSE(rig.door->animationDoor->isPlaying());
  // The second press comes with an empty hand on an unlocked door. It comes from side A, so the
  // door plays OpenA.
  PressInteract();
  EXPECT_EQ(rig.door->state, 1);
  EXPECT_TRUE(rig.door->animationDoor->IsPlaying("OpenA"));
}

TEST_F(InteractTest, HolderTakesOnlyItsItemAndIgnoresOneAlreadyPlacedOnASpot) {
  GameObject& spot = Interactable("Spot", "Shelf", {0, 1.6f, 3}, "Something else goes here");
  game::ItemHolder& holder = spot.AddComponent<game::ItemHolder>();
  holder.inventory = room.inventory;
  holder.needItem = 1;

  Holding("Spoon", 3);
  LookAt(spot);
  PressInteract();
  EXPECT_EQ(InfoBarText(), "Something else goes here");
  EXPECT_FALSE(holder.IsPut);
  Hand().DropingItems();

  game::Item& bottle = Holding("Bottle", 1);
  // The flag is set by hand while the bottle is still held, so it alone can make the holder refuse
  // an otherwise matching item.
  bottle.PlacedOnSpot = true;
  LookAt(spot);
  PressInteract();
  EXPECT_FALSE(holder.IsPut) << "an item already placed is ignored";
  EXPECT_EQ(Hand().CurrentItemID, 1);

  // Nothing but the flag changes, not even the aim, so the same press now succeeds.
  bottle.PlacedOnSpot = false;
  PressInteract();
  EXPECT_TRUE(holder.IsPut);
  EXPECT_TRUE(bottle.PlacedOnSpot);
  EXPECT_EQ(Hand().CurrentItemID, -1);
  EXPECT_EQ(Hand().CurrentItem.Get(), nullptr);
  EXPECT_FALSE(room.dropIcon->enabled());
  EXPECT_EQ(bottle.transform().parent(), nullptr);
  EXPECT_LT(Vector3::Distance(bottle.transform().position(), spot.transform().position()), 1e-4f);
  EXPECT_EQ(bottle.gameObject().layer, room.inventory->itemLayerID);
  EXPECT_FALSE(bottle.GetComponent<Rigidbody>()->isKinematic) << "a placed item keeps physics";
  EXPECT_TRUE(Logged("kkkkkk"));
  EXPECT_TRUE(Logged("kkkkkk1"));
}

TEST_F(InteractTest, TheBookOpensOnlyWithEmptyHandsOtherEventObjectsAlways) {
  int bookOpened = 0, bedUsed = 0;
  // Both objects carry the same component and differ only in their names and place, so the
  // different outcome isn't due to how their events are set up.
  GameObject& book = Interactable("BookObject", "Book", {0, 1.6f, 3});
  book.AddComponent<game::InteractCallEvent>().interactEvent.Add([&] { ++bookOpened; });
  GameObject& bed = Interactable("BedObject", "Bed", {-3, 1.6f, 3});
  bed.AddComponent<game::InteractCallEvent>().interactEvent.Add([&] { ++bedUsed; });

  Holding("Spoon", 3);
  LookAt(book);
  PressInteract();
  EXPECT_EQ(bookOpened, 0);
  LookAt(bed);
  PressInteract();
  EXPECT_EQ(bedUsed, 1);

  Hand().DropingItems();
  LookAt(book);
  PressInteract();
  EXPECT_EQ(bookOpened, 1);
}

TEST_F(InteractTest, TheRayWorksWhateverThePlayersLocks) {
  game::Item& bottle = Pickable("Bottle", 1, {0, 1.6f, 3});
  // Aim sets the body and camera transforms directly, so the view still reaches the bottle with
  // both locks on.
  room.player->locked = true;
  room.player->lockedMovement = true;
  LookAt(bottle.gameObject());
  EXPECT_TRUE(Shown(room.interactButton));
  PressInteract();
  EXPECT_EQ(Hand().CurrentItemID, 1);
}

}  // namespace
