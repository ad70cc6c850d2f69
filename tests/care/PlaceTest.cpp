// The put-down places end to end: the nursery's volume switches the places on while the baby is
// carried, the place volumes track where the player stands, and the inventory's drop reads them.
#include "care/BabyChairTrigger.h"
#include "care/BabyChangingTable.h"
#include "care/BabyCribTrigger.h"
#include "care/TriggerEnter.h"
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

// The nursery spans x 3..9, z -3..3. The chair (x 4..6) and the crib (x 5.5..7.5) overlap
// along z -2..0; the changing table lies apart at z 1.2..2.8.
const Vector3 kChairOnly{4.5f, 1, -1}, kChairAndCrib{5.75f, 1, -1}, kCribOnly{7.2f, 1, -1};
const Vector3 kTable{6, 1, 2}, kNurseryFloor{8.5f, 1, 2};
// The spots where the baby should end up differ from the points where the player stands, so a baby
// left at the player's position would not pass for a placed one.
const Vector3 kChairSeat{5, 0.8f, -1}, kCribBed{6.8f, 0.6f, -1}, kTableTop{6, 0.9f, 2};

class PlaceTest : public CareTest {
 protected:
  // Builds the whole nursery anew, which undoes the used places, flags and tasks of the case
  // before.
  void Nursery() {
    // The counters belong to the test and not to the scene, so they need their own reset when a
    // test builds the nursery more than once.
    enteredNursery = leftNursery = 0;
    Level({TaskState::sit}, [this](Scene& s, testing_support::Gameplay& gp) {
      game::GameControll& controller = *gp.controller;
      game::BabyBehaviour& baby = *gp.babyState;
      controller.chairMesh = AddPlace<game::BabyChairTrigger>(s, baby, "Chair", {5, 1, -1}, {2, 2, 2});
      controller.babyCotMesh = AddPlace<game::BabyCribTrigger>(s, baby, "Crib", {6.5f, 1, -1}, {2, 2, 2});
      controller.changingTableMesh = AddPlace<game::BabyChangingTable>(s, baby, "ChangingTable", kTable, {2, 2, 1.6f});
      baby.chairTransform = AddMarker(s, "chairTransform", kChairSeat, 90).transform();
      baby.cribTransform = AddMarker(s, "cribTransform", kCribBed).transform();
      baby.ChangingTableTransform = AddMarker(s, "ChangingTableTransform", kTableTop).transform();
      gp.inventory->nappy = Panel(s, "nappy");

      auto& zone = AddVolume(s, "Nursery", {6, 1, 0}, {6, 2, 6}).AddComponent<game::TriggerEnter>();
      Ref<game::TriggerEnter> checks(zone);
      // These three checks run when the player enters the nursery and set each place's collider on
      // or off by what is in hand at that moment.
      zone.trigger.Add(checks, &game::TriggerEnter::DropBabyOnChairCheck);
      zone.trigger.Add(checks, &game::TriggerEnter::DropBabyOnCribCheck);
      zone.trigger.Add(checks, &game::TriggerEnter::DropBabyOnChangingTableCheck);
      zone.trigger.Add([this] { ++enteredNursery; });
      zone.triggerExit.Add([this] { ++leftNursery; });

      GameObject& box = s.CreateObject("Box");
      // The box waits outside the nursery, which begins at x 3. Being kinematic it does not fall,
      // and a test can move it by setting its position.
      box.transform().SetPosition({-3, 0.2f, 0});
      box.AddComponent<BoxCollider>().size = Vector3(0.3f, 0.3f, 0.3f);
      box.AddComponent<Rigidbody>().isKinematic = true;
      gp.inventory->database->Items.push_back({"Box", 2, nullptr, 0});
    });
  }

  // A place volume whose collider starts off, as nothing is carried yet.
  template <class Place>
  Ref<Collider> AddPlace(Scene& s, game::BabyBehaviour& baby, const std::string& name, const Vector3& position,
                         const Vector3& size) {
    GameObject& volume = AddVolume(s, name, position, size);
    volume.AddComponent<Place>().babybehaviour = baby;
    // With the collider off the place sees nobody until the nursery check turns it on.
    volume.GetComponent<BoxCollider>()->SetEnabled(false);
    return volume.GetComponent<BoxCollider>();
  }

  bool PlaceOn(const char* name) { return engine->scenes().GetActiveScene().Find(name)->GetComponent<BoxCollider>()->enabled(); }

  int enteredNursery = 0, leftNursery = 0;
};

TEST_F(PlaceTest, DroppingTheBabyPutsItInTheFirstPlaceThePlayerStandsIn) {
  // One row gives the flags expected where the player stands, then what the drop reports, where
  // the baby lands and which place is used up. At x 5.75 the player is inside both the chair (4 to
  // 6) and the crib (5.5 to 7.5), and the chair wins. A null spot means that the baby is let go.
  struct Case {
    const char* where;
    Vector3 stand;
    bool inChair, inCrib, inTable;
    TaskState reported;
    const Vector3* placedAt;
    const char* placeUsed;
  };
  const Case cases[] = {
      {"chair only", kChairOnly, true, false, false, TaskState::sit, &kChairSeat, "Chair"},
      {"chair and crib", kChairAndCrib, true, true, false, TaskState::sit, &kChairSeat, "Chair"},
      {"crib only", kCribOnly, false, true, false, TaskState::sleep, &kCribBed, "Crib"},
      {"changing table", kTable, false, false, true, TaskState::None, &kTableTop, "ChangingTable"},
      {"nursery floor", kNurseryFloor, false, false, false, TaskState::None, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Nursery();
    // The baby has to be in hand before the player enters, because the check on entry decides
    // whether the places are on.
    CarryBaby();
    Teleport(c.stand);
    game::BabyBehaviour& baby = *g.babyState;
    EXPECT_EQ(baby.babyInChair, c.inChair);
    EXPECT_EQ(baby.babyInCrib, c.inCrib);
    EXPECT_EQ(baby.babyInChangingTable, c.inTable);
    // One shared flag stands for all three places, so it is set for the crib and the changing
    // table too.
    EXPECT_EQ(baby.babyIsSitting, c.inChair || c.inCrib || c.inTable);

    g.inventory->DropingItems();
    EXPECT_EQ(g.controller->currentState, c.reported);
    // The level's only task is sit, so just the chair moves it from 0 to 1; the crib reports sleep
    // and leaves the task open.
    EXPECT_EQ(g.controller->currentTask, c.reported == TaskState::sit ? 1 : 0);
    EXPECT_EQ(baby.babySit, c.reported == TaskState::sit);
    EXPECT_EQ(baby.babySleep, c.reported == TaskState::sleep);
    EXPECT_EQ(Shown("nappy"), c.inTable && !c.inChair && !c.inCrib);
    EXPECT_TRUE(Shown("babyNavigation"));
    EXPECT_TRUE(Logged("Baby Sit Properly"));
    if (c.placeUsed) {
      EXPECT_FALSE(PlaceOn(c.placeUsed)) << "a used place is switched off";
    }

    // A second is long enough for a loose baby to fall, so one still at its spot is really held
    // there.
    engine->RunSeconds(1.0);
    Vector3 at = g.baby->transform().position();
    if (c.placedAt) {
      EXPECT_LT(Vector3::Distance(at, *c.placedAt), 1e-3f) << "stays where it was put";
    } else {
      EXPECT_LT(at.y, 0.5f) << "released, it fell to the floor";
    }
  }
}

TEST_F(PlaceTest, TheNurserySwitchesThePlacesOnExactlyWhileTheBabyIsCarried) {
  // The box shows that having something in hand is not enough; it has to be the baby.
  struct Case {
    const char* carrying;
    bool placesOn;
  } cases[] = {{"Baby", true}, {"Box", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("carrying ") + (*c.carrying ? c.carrying : "nothing"));
    Nursery();
    if (std::string(c.carrying) == "Baby") CarryBaby();
    if (std::string(c.carrying) == "Box") g.inventory->AddItem(2, *engine->scenes().GetActiveScene().Find("Box"));
    Teleport(kChairOnly);
    EXPECT_EQ(PlaceOn("Chair"), c.placesOn);
    EXPECT_EQ(PlaceOn("Crib"), c.placesOn);
    EXPECT_EQ(PlaceOn("ChangingTable"), c.placesOn);
    EXPECT_EQ(g.babyState->babyInChair, c.placesOn) << "a switched-off place sees nobody";
    Teleport(kHall);
    // Exactly one exit for each build, which also proves that the player had been inside.
    EXPECT_EQ(leftNursery, 1);
  }
}

TEST_F(PlaceTest, ThePlaceFlagsFollowOnlyThePlayer) {
  Nursery();
  // Switched on by hand, since no baby was carried in. Otherwise the chair would ignore the box
  // for the wrong reason.
  g.controller->chairMesh->SetEnabled(true);
  GameObject& box = *engine->scenes().GetActiveScene().Find("Box");
  // This point is inside the nursery as well as the chair, so both volumes get the chance to react
  // to the box.
  box.transform().SetPosition(kChairOnly);
  engine->RunFrames(8);
  EXPECT_FALSE(g.babyState->babyIsSitting) << "only colliders tagged Player count";
  EXPECT_EQ(enteredNursery, 0);
  // The box leaves before the player comes, so what follows can be put down to the player alone.
  box.transform().SetPosition({-3, 0.2f, 0});

  Teleport(kChairOnly);
  EXPECT_EQ(enteredNursery, 1);
  // Entering the nursery ran its checks, which undid the switch made by hand above.
  EXPECT_FALSE(g.controller->chairMesh->enabled()) << "switched off: no baby in hand";
  // The player already stands inside, so turning the collider on has to count as an entry without
  // any movement.
  g.controller->chairMesh->SetEnabled(true);
  engine->RunFrames(8);
  EXPECT_TRUE(g.babyState->babyIsSitting) << "set without the baby: the flags tell where the player stands";
  EXPECT_TRUE(g.babyState->babyInChair);
  // Leaving clears the flags again, so a drop in the hall would not use the chair.
  Teleport(kHall);
  EXPECT_FALSE(g.babyState->babyIsSitting);
  EXPECT_FALSE(g.babyState->babyInChair);
}

}  // namespace
