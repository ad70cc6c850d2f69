/*
 * Exercises doors, the padlocks that hold them and a number dial by calling their methods
 * directly, without aiming at them. A door's state is 0 when shut, 1 when opened from side A and 2
 * when opened from side B, and that state selects the closing clip. A key lock and a count of
 * padlocks each keep it shut, and on a physical door the last padlock also releases the rigid
 * body. The tests step the engine past each clip before reading the door's angle.
 */
#include "interaction/NumberLock.h"
#include "InteractionRoom.h"

using namespace platform;
using game::TaskState;

namespace {

class DoorTest : public interaction_test::InteractionTest {
 protected:
  void SetUp() override { BuildRoom({TaskState::feed}); }

  // Turns the 0 to 360 range into a signed angle, so a door opened the other way reads 270 - 360 =
  // -90 and small negative angles stay near 0.
  float DoorYaw(const game::Door& door) {
    float yaw = door.transform().eulerAngles().y;
    return yaw > 180 ? yaw - 360 : yaw;
  }
};

TEST_F(DoorTest, ADoorClosesTheWayItWasOpenedAndIgnoresTapsWhileMoving) {
  DoorRig rig = MakeDoor("Door", {0, 0, 5});
  game::Door& door = *rig.door;
  // Each door is closed from the side opposite to the one that opened it, so the clip must follow
  // the stored state and not the side tapped.
  struct Case {
    game::DoorSiders* openFrom;
    game::DoorSiders* closeFrom;
    int openState;
    const char* closeClip;
    float openYaw;
  } cases[] = {{rig.sideA.Get(), rig.sideB.Get(), 1, "CloseA", 90},
               {rig.sideB.Get(), rig.sideA.Get(), 2, "CloseB", -90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeClip);
    c.openFrom->InteractWithDoor();
    EXPECT_EQ(door.state, c.openState);
    // The second tap comes at 0.5 s, halfway through the swing. Another 0.6 s makes 1.1 s, when
    // the door has settled and accepts taps again.
    engine->RunSeconds(0.5);
    c.closeFrom->InteractWithDoor();
    EXPECT_EQ(door.state, c.openState) << "a tap while the door moves does nothing";
    engine->RunSeconds(0.6);
    EXPECT_NEAR(DoorYaw(door), c.openYaw, 0.5f);
    c.closeFrom->InteractWithDoor();
    EXPECT_EQ(door.state, 0);
    EXPECT_TRUE(door.animationDoor->IsPlaying(c.closeClip)) << "whichever side the player stands on";
    engine->RunSeconds(1.1);
    EXPECT_NEAR(DoorYaw(door), 0.0f, 0.5f);
  }
}

TEST_F(DoorTest, KeyAndPadlocksEachHoldTheDoorShut) {
  DoorRig rig = MakeDoor("Door", {0, 0, 5});
  game::Door& door = *rig.door;
  door.locked = true;
  game::Lock& padlock = MakePadlock("Padlock", &door, 4, {1, 1, 4.9f});
  // Hiding the info bar first makes sure that this tap brought it up. The result is taken before
  // the 0.4 s wait, which lets the rattle end so that the next call sees a fresh one.
  auto rattles = [&] {
    game::SetShown(room.controller->infoBar, false);
    rig.sideA->InteractWithDoor();
    bool shut = door.state == 0 && door.animationDoor->IsPlaying("Rattle") && Shown(room.controller->infoBar) &&
                InfoBarText() == "Door is Locked!!";
    engine->RunSeconds(0.4);
    return shut;
  };
  EXPECT_TRUE(rattles()) << "key-locked with a padlock";
  door.UnlockDoor();
  EXPECT_FALSE(door.locked);
  EXPECT_TRUE(rattles()) << "the padlock still holds it after the key";
  padlock.UnlockLock();
  EXPECT_EQ(door.locksCount, 0);
  rig.sideA->InteractWithDoor();
  EXPECT_EQ(door.state, 1);
}

TEST_F(DoorTest, TheLastPadlockFreesAPhysicalDoorToSwingOnItsHinge) {
  DoorRig rig = MakeDoor("Door", {0, 0, 5}, true);
  game::Door& door = *rig.door;
  Rigidbody& body = *door.GetComponent<Rigidbody>();
  game::Lock& first = MakePadlock("First", &door, 4, {1, 1, 4.9f});
  game::Lock& last = MakePadlock("Last", &door, 4, {1, 1.4f, 4.9f});
  first.UnlockLock();
  EXPECT_TRUE(body.isKinematic) << "one padlock still holds it";
  EXPECT_TRUE(first.isOpen);
  EXPECT_FALSE(first.GetComponent<Rigidbody>()->isKinematic) << "the open padlock falls off";
  last.UnlockLock();
  EXPECT_FALSE(body.isKinematic);
  // Freeing the body is not opening: the state stays 0 although physics may now swing the door.
  EXPECT_EQ(door.state, 0);

  Vector3 hinge = door.transform().position();
  engine->Frame();
  // The swing direction is left open by taking the absolute yaw. The position check shows that the
  // push turns the door about its hinge without carrying it off.
  body.AddForce({0, 0, 40}, ForceMode::Impulse);
  engine->RunSeconds(1.5);
  EXPECT_GT(std::abs(DoorYaw(door)), 10.0f) << "pushed, it swings";
  EXPECT_LT(Vector3::Distance(door.transform().position(), hinge), 0.05f) << "on its frame";
}

TEST_F(DoorTest, LoadingShowsOpenDoorsOpenAndDropsOpenPadlocksWithoutASound) {
  struct Case {
    int state;
    const char* clip;
  } cases[] = {{1, "OpenA"}, {2, "OpenB"}, {0, nullptr}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    DoorRig rig = MakeDoor("Door" + std::to_string(c.state), {x += 3, 0, 5}, true);
    // The state is set directly, as loaded data would be, and LoadState has to bring the door into
    // line with it. State 0 must start no clip.
    rig.door->state = c.state;
    rig.door->LoadState();
    EXPECT_EQ(c.clip != nullptr, rig.door->animationDoor->isPlaying());
    if (c.clip) {
      EXPECT_TRUE(rig.door->animationDoor->IsPlaying(c.clip));
    }
    EXPECT_FALSE(rig.door->GetComponent<Rigidbody>()->isKinematic) << "no padlocks: free";
  }
  DoorRig held = MakeDoor("Held", {-3, 0, 5}, true);
  // The count alone holds this door; no padlock object is made for it.
  held.door->locksCount = 1;
  held.door->LoadState();
  EXPECT_TRUE(held.door->GetComponent<Rigidbody>()->isKinematic);

  engine->RunSeconds(1.0);
  // These padlocks belong to no door, so loading an open one has to work with a null door.
  game::Lock& open = MakePadlock("Open", nullptr, 4, {0, 1, 3});
  open.isOpen = true;
  game::Lock& closed = MakePadlock("Closed", nullptr, 4, {1, 1, 3});
  open.LoadState();
  closed.LoadState();
  EXPECT_FALSE(open.GetComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(open.lockAnimation->IsPlaying("Unlock"));
  EXPECT_TRUE(closed.GetComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(OneShotSounds(), 0);
}

TEST_F(DoorTest, TheDialStepsSixtyDegreesAndWrapsBothWays) {
  GameObject& dial = ActiveScene().CreateObject("Dial");
  dial.transform().SetEulerAngles({90, 0, 0});  // the dial's own up is the world's forward
  game::NumberLock& lock = ActiveScene().CreateObject("NumberLock").AddComponent<game::NumberLock>();
  lock.numbers = dial;
  Quaternion start = dial.transform().rotation();

  // The number runs from 0 to 10, so adding at 10 gives 0 and subtracting at 0 gives 10. One step
  // each way also brings the dial back to its starting angle.
  lock.CurrentNumber = 10;
  lock.onadd();
  EXPECT_EQ(lock.CurrentNumber, 0);
  lock.onLess();
  EXPECT_EQ(lock.CurrentNumber, 10);
  EXPECT_LT(Quaternion::Angle(dial.transform().rotation(), start), 0.01f);

  lock.onadd();
  EXPECT_NEAR(Quaternion::Angle(dial.transform().rotation(), start), 60.0f, 0.01f);
  EXPECT_LT(Vector3::Angle(dial.transform().up(), Vector3::forward()), 0.01f) << "about its own up axis";
  // With the step above, this makes 6 * 60 = 360 degrees. The number has eleven values but a turn
  // has six steps, so the dial's angle does not tell the number.
  for (int i = 0; i < 5; ++i) lock.onadd();
  EXPECT_LT(Quaternion::Angle(dial.transform().rotation(), start), 0.01f) << "six steps make a turn";
  EXPECT_EQ(lock.CurrentNumber, 5) << "while the number goes on: 0, then five more";
}

}  // namespace
