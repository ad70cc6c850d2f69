/*
 * Runs the inventory inside a built room and checks what the hand, the baby and the task counter
 * hold after a pick-up, a drop or a removal. A test builds the room from a list of tasks, sets the
 * baby's state or the scene, fills the hand through Holding, AddItem or PickUpBaby, then drops or
 * removes and reads the result. The order matters: a new room replaces the earlier state, so flags
 * and item records are set after BuildRoom and before the pick-up or drop that depends on them.
 * Where movement counts, the engine runs for some frames before positions are compared.
 */
#include <cmath>

#include "InteractionRoom.h"

using namespace platform;
using game::TaskState;

namespace {

// The record in AddBabyRecord and the call in PickUpBaby must share this id, because AddItem
// refuses an id that has no record.
constexpr int32_t kBabyID = 2;

// The accessors read the room afresh at every call, so they stay right in tests that build several
// rooms in a loop. A reference kept from before a BuildRoom would not.
class InventoryTest : public interaction_test::InteractionTest {
 protected:
  game::Inventory& Hand() { return *room.inventory; }
  game::BabyBehaviour& Baby() { return *room.babyState; }
  Transform& Body() { return room.player->transform(); }

  // Has to run after BuildRoom, since the record goes into the current room's table, and before
  // PickUpBaby, which would otherwise be refused.
  void AddBabyRecord() { Hand().database->Items.push_back({"Baby", kBabyID, {}, 0}); }
  void PickUpBaby() { Hand().AddItem(kBabyID, *room.baby); }
  // Makes an empty object at a world position and returns its transform, for use as a put-down
  // spot or a turning guide.
  Transform& Place(const std::string& name, Vector3 at) {
    GameObject& place = ActiveScene().CreateObject(name);
    place.transform().SetPosition(at);
    return place.transform();
  }
};

TEST_F(InventoryTest, AnItemWithoutARecordIsRefusedWithALogLine) {
  BuildRoom({TaskState::feed});
  game::Item& stray = Pickable("Stray", 42, {0, 1.6f, 3});
  // Emptied after Pickable has run, so id 42 has no record whatever the setup put there.
  Hand().database->Items.clear();
  Hand().AddItem(42, stray.gameObject());
  // -1 is the id of an empty hand. A refused pick-up must leave id, object, parent and drop button
  // as they were.
  EXPECT_EQ(Hand().CurrentItemID, -1);
  EXPECT_EQ(Hand().CurrentItem.Get(), nullptr);
  EXPECT_EQ(stray.transform().parent(), nullptr);
  EXPECT_FALSE(room.dropIcon->enabled());
  EXPECT_TRUE(Logged("cannot pick up Stray: item id 42 has no hand in the item table"));
}

TEST_F(InventoryTest, RemoveDestroysTheHeldObjectAndEmptiesTheHand) {
  BuildRoom({TaskState::feed});
  // Kept as a Ref because it tests false once the object is gone; a plain reference could not be
  // asked.
  Ref<GameObject> key = Holding("Key", 7).gameObject();
  ASSERT_TRUE(room.dropIcon->enabled());
  Hand().RemoveItem();
  // Gives the destroy a frame to take effect before the Ref is tested.
  engine->Frame();
  EXPECT_FALSE(key);
  EXPECT_EQ(Hand().CurrentItemID, -1);
  EXPECT_FALSE(room.dropIcon->enabled());
  Hand().RemoveItem();  // empty hands: nothing to remove
  Hand().DropingItems();
  EXPECT_EQ(Hand().CurrentItemID, -1);
}

// The bottle and the nappy are used up only on a baby that wants them now; otherwise they are
// thrown like anything else and can be picked up again.
TEST_F(InventoryTest, TheBottleAndNappyAreUsedUpOnlyWhenTheBabyTakesThem) {
  // One drop and its expected outcome. usedUp is true just where the item, the baby's need and the
  // current task all agree; the other rows break one of these at a time, or use an item that is
  // neither bottle nor nappy.
  struct Case {
    const char* label;
    const char* name;
    TaskState task;
    game::HungerState hunger;
    game::CleanState clean;
    bool usedUp;
  } cases[] = {
      {"bottle, hungry, feeding is the task", "feeder", TaskState::feed, game::HungerState::isbabyhungry,
       game::CleanState::isbabypampered, true},
      {"bottle, already fed", "feeder", TaskState::feed, game::HungerState::isbabyFeed, game::CleanState::isbabypampered,
       false},
      {"bottle, hungry but another task first", "feeder", TaskState::sit, game::HungerState::isbabyhungry,
       game::CleanState::isbabypampered, false},
      {"nappy, dirty, changing is the task", "Nappy", TaskState::clean, game::HungerState::isbabyFeed,
       game::CleanState::isbabydirty, true},
      {"nappy, clean baby", "Nappy", TaskState::clean, game::HungerState::isbabyFeed, game::CleanState::isbabypampered,
       false},
      {"anything else", "Ball", TaskState::feed, game::HungerState::isbabyhungry, game::CleanState::isbabydirty, false},
  };
  // Raised before every pick-up, so the six cases use ids 11 to 16. The same value serves again
  // when the thrown item is picked up a second time.
  int32_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The trailing None gives the counter a task to move on to, so a used-up item shows as
    // currentTask going from 0 to 1.
    BuildRoom({c.task, TaskState::None});
    Baby().hunger = c.hunger;
    Baby().clean = c.clean;
    CurrentLog().ClearCapture();
    game::Item& item = Holding(c.name, ++id);
    Vector3 before = item.transform().position();
    Hand().DropingItems();
    // Used up means hidden, not destroyed, which is why the item can still be read in the checks
    // below.
    EXPECT_EQ(item.gameObject().activeSelf(), !c.usedUp);
    EXPECT_EQ(room.controller->currentTask, c.usedUp ? 1 : 0);
    // These hold for both outcomes: even a used-up item is detached, put back on the item layer
    // and given back to physics.
    EXPECT_EQ(item.transform().parent(), nullptr);
    EXPECT_EQ(item.gameObject().layer, Hand().itemLayerID);
    EXPECT_FALSE(item.GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(room.dropIcon->enabled());
    EXPECT_EQ(Hand().CurrentItem.Get(), nullptr);
    if (c.usedUp) continue;
    EXPECT_EQ(Baby().hunger, c.hunger) << "the baby's state is untouched";
    EXPECT_EQ(Baby().clean, c.clean);
    // Throws leave at about 3 units a second, as the mass test below measures, so 0.2 s carries
    // the item about 0.6 along z, well over the 0.25 asked for.
    engine->RunSeconds(0.2);
    EXPECT_GT(item.transform().position().z - before.z, 0.25f) << "thrown along the camera";
    Hand().AddItem(id, item.gameObject());
    EXPECT_EQ(Hand().CurrentItem.Get(), &item.gameObject()) << "and can be picked up again";
  }
}

// Something hidden while in the hand (the baby's vanishing) leaves it: the drop button goes and a
// later Drop does nothing with it.
TEST_F(InventoryTest, AThingHiddenWhileCarriedLeavesTheHand) {
  BuildRoom({TaskState::None});
  game::Item& item = Holding("Toy", 12);
  // Hidden directly on the object, without telling the inventory, which has the following frame to
  // notice.
  item.gameObject().SetActive(false);
  engine->Frame();
  EXPECT_EQ(Hand().CurrentItem.Get(), nullptr);
  EXPECT_EQ(Hand().CurrentItemID, -1);
  EXPECT_FALSE(room.dropIcon->enabled());
  EXPECT_EQ(item.transform().parent(), nullptr);
  // Taken after the item has left the hand, so the drop that follows may neither show it nor move
  // it by any amount.
  Vector3 at = item.transform().position();
  Hand().DropingItems();
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_EQ(item.transform().position(), at);
}

// Picked up in the second between the feed and its vanishing, the baby stays in the arms.
TEST_F(InventoryTest, TheBabyPickedUpRightAfterItsFeedStaysInTheHand) {
  BuildRoom({TaskState::feed, TaskState::sleep}, [](Scene& s, testing_support::Gameplay& g) {
    // Makes the baby vanish after the first task and offers a place 12 units away. A baby moved
    // there would fail the distance check at the end.
    g.controller->Levelmanger.levelData[0].tasks[0].babyVanish = true;
    GameObject& away = s.CreateObject("FarPlace");
    away.transform().SetPosition({12, 0.3f, 0});
    g.controller->babyPos = {away.transform()};
  });
  AddBabyRecord();
  Baby().hunger = game::HungerState::isbabyhungry;
  Holding("feeder", 11);
  Hand().DropingItems();
  ASSERT_EQ(room.controller->currentTask, 1) << "fed";
  // Half a second in, the vanishing is still to come, so the pick-up has to win over something
  // already under way.
  engine->RunSeconds(0.5);
  PickUpBaby();
  int hiddenFrames = 0;
  // 240 frames, four seconds at 60 a second, run well past the moment of vanishing. Counting in
  // every frame also catches a baby that is hidden briefly and shown again, which one check at the
  // end would miss.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    engine->Frame();
    hiddenFrames += !room.baby->activeSelf();
  }
  EXPECT_EQ(hiddenFrames, 0) << "it never vanished";
  EXPECT_EQ(Hand().CurrentItem.Get(), room.baby.Get());
  EXPECT_TRUE(room.baby->GetComponent<Rigidbody>()->isKinematic) << "held, not falling";
  EXPECT_LT(Vector3::Distance(room.baby->transform().position(), Hand().handsPos[0]->position()), 0.5f);
}

// A light key and a heavy bottle leave the hand at the same gentle speed along the view.
TEST_F(InventoryTest, ThrowsHaveOneSpeedWhateverTheMass) {
  BuildRoom({TaskState::None});
  int32_t id = 20;
  // The masses differ twentyfold. A throw by a fixed impulse would send the 0.1 item off twenty
  // times as fast as the 2.0 one and fail the speed check.
  for (float mass : {0.1f, 0.3f, 2.0f}) {
    SCOPED_TRACE(mass);
    ++id;
    game::Item& item = Holding("Thing" + std::to_string(id), id);
    item.GetComponent<Rigidbody>()->mass = mass;
    engine->Frame();
    Hand().DropingItems();
    engine->RunSeconds(0.05);  // a fixed step or two
    Vector3 v = item.GetComponent<Rigidbody>()->velocity();
    // The vertical part is left out because gravity has already changed it by the time of the
    // reading.
    EXPECT_NEAR(std::hypot(v.x, v.z), 3.0f, 0.2f);
    EXPECT_GT(v.z, 2.8f) << "along the view";
    // Removed so that it cannot lie in the way of the next throw.
    Destroy(item.gameObject());
  }
}

// Walking into a wall with something in the hand keeps it on this side; dropped there, it lands
// on this side too.
TEST_F(InventoryTest, ACarriedThingNeverGoesThroughAWall) {
  BuildRoom({TaskState::None}, [](Scene& s, testing_support::Gameplay&) {
    GameObject& wall = s.CreateObject("Wall");
    // Centred at z = 1.5 and 0.1 thick, so the near face is at 1.45. It spans y = 0 to 2.6,
    // leaving no gap at the floor.
    wall.transform().SetPosition({0, 1.3f, 1.5f});
    wall.AddComponent<BoxCollider>().size = Vector3(6, 2.6f, 0.1f);
  });
  const float wallFront = 1.45f;  // the sitter wakes at z = 0, facing it
  game::Item& item = Holding("Ball", 12);
  item.GetComponent<Rigidbody>()->mass = 0.2f;
  Input::State().SetAxis("Vertical", 1);
  engine->RunSeconds(1.5);
  // The axis keeps its value until it is set again, so without this the sitter would go on pushing
  // forward.
  Input::State().SetAxis("Vertical", 0);
  // Guards the checks below: had the sitter stopped short of z = 1.05, the item would be on this
  // side without the wall having been tried.
  ASSERT_GT(Body().position().z, wallFront - 0.4f) << "the sitter is up against the wall";
  // The 0.15 leaves room for the item's own depth, so its centre must stay below z = 1.30.
  EXPECT_LT(item.transform().position().z + 0.15f, wallFront) << "held on this side";
  Hand().DropingItems();
  Input::State().SetAxis("Vertical", -1);  // a step back, so it can fall
  engine->RunSeconds(0.5);
  Input::State().SetAxis("Vertical", 0);
  engine->RunSeconds(1.5);
  EXPECT_LT(item.transform().position().z, wallFront) << "dropped on this side";
  EXPECT_LT(item.transform().position().y, 0.5f) << "on the floor";
}

// All cases share one room, so the baby is picked up again from where the case before left it, and
// the task counter carries over from case to case.
TEST_F(InventoryTest, TheBabyIsPutDownWhereThePlayerStandsChairFirstChangingTableWithoutAReport) {
  BuildRoom({TaskState::sit, TaskState::sleep}, [](Scene& s, testing_support::Gameplay& g) {
    for (const char* name : {"ChairMesh", "CotMesh", "TableMesh"}) {
      GameObject& mesh = s.CreateObject(name);
      // Far from the player, since these checks read just whether the colliders are enabled.
      mesh.transform().SetPosition({-8, 0.5f, 8});
      mesh.AddComponent<BoxCollider>();
    }
    g.controller->chairMesh = s.Find("ChairMesh")->GetComponent<BoxCollider>();
    g.controller->babyCotMesh = s.Find("CotMesh")->GetComponent<BoxCollider>();
    g.controller->changingTableMesh = s.Find("TableMesh")->GetComponent<BoxCollider>();
  });
  AddBabyRecord();
  Baby().chairTransform = Place("ChairSeat", {3, 0.8f, 5});
  Baby().cribTransform = Place("CribBed", {-3, 0.8f, 5});
  Baby().ChangingTableTransform = Place("TableTop", {0, 1.0f, 7});
  Hand().nappy = Panel(ActiveScene(), "NappyOnTable");
  // The three flags say which volumes hold the baby; placedAt and reportsSit are what the drop
  // should make of them.
  struct Case {
    const char* where;
    bool chair, crib, table;
    const char* placedAt;  // nullptr: falls where it was dropped
    bool reportsSit;
  } cases[] = {
      {"outside every volume", false, false, false, nullptr, false},
      {"changing table", false, false, true, "TableTop", false},
      {"chair and crib", true, true, false, "ChairSeat", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    PickUpBaby();
    EXPECT_FALSE(Baby().babySit) << "picking up clears the put-down flags";
    EXPECT_FALSE(Baby().babySleep);
    // Navigation and nappy are hidden and the meshes enabled again, so that nothing left by an
    // earlier case can satisfy the checks after the drop.
    game::SetShown(room.controller->babyNavigation, false);
    game::SetShown(Hand().nappy, false);
    for (Collider* mesh : {room.controller->chairMesh.Get(), room.controller->babyCotMesh.Get(),
                           room.controller->changingTableMesh.Get()})
      mesh->SetEnabled(true);
    // Set by hand in place of carrying the baby into the volumes; babyIsSitting is true when at
    // least one of the other three is.
    Baby().babyIsSitting = c.chair || c.crib || c.table;
    Baby().babyInChair = c.chair;
    Baby().babyInCrib = c.crib;
    Baby().babyInChangingTable = c.table;
    CurrentLog().ClearCapture();
    int taskBefore = room.controller->currentTask;
    Hand().DropingItems();

    EXPECT_TRUE(Logged("Baby Sit Properly"));
    EXPECT_TRUE(Shown(room.controller->babyNavigation));
    // Compared with the count before the drop because the room is shared. With sit as the first
    // task, the chair case moves it from 0 to 1, while the changing table leaves it alone.
    EXPECT_EQ(room.controller->currentTask, taskBefore + (c.reportsSit ? 1 : 0));
    EXPECT_EQ(Baby().babySit, c.reportsSit);
    EXPECT_FALSE(Baby().babySleep) << "the chair wins over the crib";
    EXPECT_EQ(Shown("NappyOnTable"), c.table);
    // The mesh of the place that was used is switched off. The cot's stays on in all three cases,
    // as the chair wins where both apply.
    EXPECT_EQ(room.controller->chairMesh->enabled(), !c.chair);
    EXPECT_TRUE(room.controller->babyCotMesh->enabled());
    EXPECT_EQ(room.controller->changingTableMesh->enabled(), !c.table);
    bool kinematic = room.baby->GetComponent<Rigidbody>()->isKinematic;
    if (c.placedAt) {
      Vector3 place = ActiveScene().Find(c.placedAt)->transform().position();
      EXPECT_LT(Vector3::Distance(room.baby->transform().position(), place), 1e-4f);
      EXPECT_TRUE(kinematic) << "stays where it was put";
    } else {
      EXPECT_FALSE(kinematic) << "falls with physics";
      // Measured at the drop; a second of falling must lower the baby by more than 0.3.
      float height = room.baby->transform().position().y;
      engine->RunSeconds(1);
      EXPECT_LT(room.baby->transform().position().y, height - 0.3f);
    }
  }
}

// One guided turn: which guide, the conditions set before the pick-up, and whether it turns.
struct TurnCase {
  const char* label;
  // A pointer to member, so one loop can set and read whichever guide the case names through
  // controller.*c.guide.
  Ref<Transform> game::GameControll::*guide;
  int level, task;
  // Written to the task before the current one, and so without effect when task is 0.
  bool previousVanishes;
  bool itemFive;  // picked up: item 5 instead of the baby
  bool turns;
};

TEST_F(InventoryTest, EachGuidedTurnHappensOnceAndOnlyWhereItApplies) {
  using GC = game::GameControll;
  const TurnCase cases[] = {
      {"Task1Rot on the first task", &GC::Task1Rot, 0, 0, false, false, true},
      {"Task1Rot on level index 2", &GC::Task1Rot, 2, 1, false, false, false},
      {"Task3Rot on task 2", &GC::Task3Rot, 0, 2, false, false, true},
      {"Task3Rot after a vanish", &GC::Task3Rot, 0, 2, true, false, false},
      {"Task4Rot on task 3", &GC::Task4Rot, 0, 3, false, false, true},
      {"Task4Rot on task 2", &GC::Task4Rot, 0, 2, false, false, false},
      {"Task2Rot for item 5", &GC::Task2Rot, 1, 1, false, true, true},
      {"Task2Rot on the first task", &GC::Task2Rot, 0, 0, false, true, false},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.label);
    BuildRoom({TaskState::None, TaskState::None, TaskState::None, TaskState::None},
              [](Scene&, testing_support::Gameplay& g) {
                auto& levels = g.controller->Levelmanger.levelData;
                // Gives the other levels the first level's four tasks, because the cases reach
                // level index 2 and task index 3.
                for (auto& level : levels) level.tasks = levels[0].tasks;
              });
    AddBabyRecord();
    game::GameControll& controller = *room.controller;
    controller.levelNumber = c.level;
    controller.currentTask = c.task;
    // The first task has none before it, and task - 1 would be -1.
    if (c.task > 0) controller.Levelmanger.Find(c.level, c.task - 1)->babyVanish = c.previousVanishes;
    controller.Task1arrow = Panel(ActiveScene(), "Task1arrow");
    controller.Task1arrow->SetActive(true);
    controller.Task1arrow2 = Panel(ActiveScene(), "Task1arrow2");
    controller.Task2arrow = Panel(ActiveScene(), "Task2arrow");
    controller.Task2arrow->SetActive(true);
    controller.Task2arrow2 = Panel(ActiveScene(), "Task2arrow2");
    // The guide lies at height 0, so the later check on y shows that the turn takes x, z and
    // heading from it but not its height.
    Transform& guide = Place("Guide", {4, 0, 4});
    guide.SetEulerAngles({0, 90, 0});
    controller.*c.guide = guide;
    // The pick-up is what starts a turn, so it comes after the guide, level and task are in place.
    game::Item* five = c.itemFive ? &Holding("Toy", 5) : nullptr;
    if (!five) PickUpBaby();

    const Vector3 start = Body().position();
    // Long enough for the turn to finish; the exact position and the emptied guide are checked
    // right after.
    engine->RunSeconds(1.1);
    Vector3 body = Body().position();
    if (c.turns) {
      EXPECT_NEAR(body.x, 4.0f, 0.01f);
      EXPECT_NEAR(body.z, 4.0f, 0.01f);
      EXPECT_NEAR(body.y, start.y, 0.05f) << "keeps its height";
      EXPECT_NEAR(Body().eulerAngles().y, 90.0f, 0.1f);
      EXPECT_FALSE(controller.*c.guide) << "cleared when the turn finished";
    } else {
      EXPECT_NEAR(Vector3::Distance(body, start), 0.0f, 0.05f);
      EXPECT_TRUE(controller.*c.guide);
    }
    // The second arrow that appears follows what was picked up, not whether a turn took place:
    // Task1arrow2 for the baby, Task2arrow2 for item 5.
    EXPECT_EQ(Shown("Task1arrow2"), !five);
    EXPECT_EQ(Shown("Task2arrow2"), five != nullptr);

    // The same pick-up again never turns twice.
    Hand().DropingItems();
    // Back at the start, so a second turn would show as a move of several units towards the guide.
    Body().SetPositionAndRotation(start, Quaternion::identity());
    engine->Frame();
    if (five)
      Hand().AddItem(5, five->gameObject());
    else
      PickUpBaby();
    engine->RunSeconds(1.1);
    if (c.turns) {
      EXPECT_NEAR(Vector3::Distance(Body().position(), start), 0.0f, 0.05f);
    }
  }
}

}  // namespace
