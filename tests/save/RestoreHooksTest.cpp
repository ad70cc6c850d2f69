/*
 * Checks the effects that follow from restored values, beyond the values themselves: animations
 * that play, bodies that are released and trigger effects that run again. Each test builds the
 * same house twice, changes and saves it in the first run where needed, then continues and
 * inspects the second. Callbacks in the house add to a counter object owned by the test, which
 * shows which events ran. The poster ties the parts together, as it joins the saved objects only
 * when the trigger's lasting effect shows it.
 */
#include "interaction/Door.h"
#include "interaction/Lock.h"
#include "interaction/TriggerEvents.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Rigidbody.h"
#include "save/SaveFixture.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

class RestoreHooksTest : public SaveTest {
 protected:
  // entered counts the trigger's normal event, and replayed counts the event meant for restoring.
  struct Counts {
    int entered = 0, replayed = 0;
  };

  // A door held by one padlock, a one-shot trigger whose lasting effect shows a poster (itself
  // saved), the same in both runs.
  Add House(Counts& counts) {
    // The builder and its callbacks hold a reference to the test's counters, so these must outlive
    // both runs.
    return [&counts](Scene& s, testing_support::Gameplay&) {
      GameObject& doorObject = Saveable(s, "Door", 1, ObjectType::door);
      // Kinematic bodies ignore gravity and forces, so door and padlock stay put until something
      // releases them. The tests read this flag to see whether that happened.
      doorObject.AddComponent<Rigidbody>().isKinematic = true;
      Animation& doorAnimation = doorObject.AddComponent<Animation>();
      for (const char* clip : {"OpenA", "OpenB", "CloseA", "CloseB", "Rattle"})
        doorAnimation.AddClip(testing_support::EmptyClip(clip, 1.0f));
      game::Door& door = doorObject.AddComponent<game::Door>();
      door.animationDoor = doorAnimation;
      door.openNameA = "OpenA";
      door.openNameB = "OpenB";
      door.closeNameA = "CloseA";
      door.closeNameB = "CloseB";
      door.tryOpenName = "Rattle";
      // Matches the single padlock below. Unlocking it brings the count to 0, after which the door
      // can open.
      door.locksCount = 1;

      GameObject& lockObject = Saveable(s, "Padlock", 2, ObjectType::locks, {0, 1.2f, 0.1f});
      lockObject.AddComponent<Rigidbody>().isKinematic = true;
      lockObject.AddComponent<Animation>().AddClip(testing_support::EmptyClip("Unlock", 1.0f));
      game::Lock& lock = lockObject.AddComponent<game::Lock>();
      lock.door = door;
      lock.unlockAnim = "Unlock";

      GameObject& poster = Saveable(s, "Poster", 4, ObjectType::item, {5, 1, 5});
      // Hidden while the scene is built, so it is not among the saved objects until it is first
      // shown.
      poster.SetActive(false);
      game::TriggerEvents& trigger = Saveable(s, "Trigger", 3, ObjectType::triggerEvent).AddComponent<game::TriggerEvents>();
      trigger.interactEvent.Add([&counts] { ++counts.entered; });
      // Runs after this builder has returned, so the poster is kept as a Ref inside the callback
      // and not as a reference to a local name.
      trigger.OnSaveEvent.Add([&counts, poster = Ref<GameObject>(poster)] {
        ++counts.replayed;
        poster->SetActive(true);
      });
    };
  }
  template <class T>
  T& Get(const char* name) { return *Find(name)->GetComponent<T>(); }
};

TEST_F(RestoreHooksTest, AnOpenPadlockDropsAgainAndADoorOpenedFromSideBPlaysItsSecondAnimation) {
  Counts counts;
  Level first = Play(House(counts));
  // Must come before the door is used, because the door still counts one lock.
  Get<game::Lock>("Padlock").UnlockLock();
  Find("Padlock")->transform().SetPosition({0.3f, 0.05f, 0.4f});  // where it fell
  // Opening from side 1 gives state 2, the one that belongs to the clip OpenB. The second run has
  // to choose that clip from the saved state alone.
  Get<game::Door>("Door").InteractDoor(1);
  ASSERT_EQ(Get<game::Door>("Door").state, 2);
  first.save->Save();

  Continue(House(counts));
  game::Door& door = Get<game::Door>("Door");
  EXPECT_EQ(door.state, 2);
  EXPECT_EQ(door.locksCount, 0);
  EXPECT_TRUE(door.animationDoor->IsPlaying("OpenB"));
  EXPECT_FALSE(door.animationDoor->IsPlaying("OpenA"));
  EXPECT_FALSE(Get<Rigidbody>("Door").isKinematic) << "no padlock holds it any more";

  EXPECT_TRUE(Get<game::Lock>("Padlock").isOpen);
  // Restored before the first frame's physics, which then lets it fall on.
  Vector3 fell = Find("Padlock")->transform().position();
  // Gravity changes only the height, so x and z match exactly, while y gets a tolerance of 0.01
  // for the frame that has already run.
  EXPECT_EQ(fell.x, 0.3f);
  EXPECT_EQ(fell.z, 0.4f);
  EXPECT_NEAR(fell.y, 0.05f, 0.01f);
  EXPECT_FALSE(Get<Rigidbody>("Padlock").isKinematic);
  EXPECT_TRUE(Get<Animation>("Padlock").IsPlaying("Unlock"));
}

TEST_F(RestoreHooksTest, AClosedDoorAndPadlockStayAsAuthored) {
  Counts counts;
  Play(House(counts)).save->Save();
  Continue(House(counts));
  // Asks without a clip name, so a rattle or a closing animation would fail here as well as an
  // opening one.
  EXPECT_FALSE(Get<game::Door>("Door").animationDoor->isPlaying());
  EXPECT_TRUE(Get<Rigidbody>("Door").isKinematic);
  EXPECT_FALSE(Get<game::Lock>("Padlock").isOpen);
  EXPECT_TRUE(Get<Rigidbody>("Padlock").isKinematic);
  EXPECT_FALSE(Get<Animation>("Padlock").isPlaying());
}

TEST_F(RestoreHooksTest, AFiredTriggerReplaysOnlyItsLastingEffectAndWhatThatShowsIsRestoredToo) {
  Counts counts;
  Level first = Play(House(counts));
  // The player walked in: the trigger fired and its effect showed the poster, which was then moved.
  Get<game::TriggerEvents>("Trigger").interactEvent.Invoke();
  // No collider enters the trigger in this test, so the event and the flag that is saved are both
  // set by hand.
  Get<game::TriggerEvents>("Trigger").activated = true;
  // The normal event only counts here, so the poster is shown directly. This also registers it,
  // and its new position gets into the file.
  Find("Poster")->SetActive(true);
  Find("Poster")->transform().SetPosition({6, 2, 6});
  first.save->Save();

  // Clears the one entry counted in the first run. The callbacks refer to this same object, so the
  // second run counts from zero.
  counts = {};
  Level second = Continue(House(counts));
  EXPECT_TRUE(Get<game::TriggerEvents>("Trigger").activated);
  EXPECT_EQ(counts.replayed, 1);
  EXPECT_EQ(counts.entered, 0) << "the event itself does not run again";
  ASSERT_NE(Find("Poster"), nullptr);
  EXPECT_TRUE(Find("Poster")->activeSelf());
  // In the second run the poster is hidden until the trigger's replay shows it, halfway through
  // the restore. A restore that worked through a copy of the list made at its start would leave it
  // at the authored (5, 1, 5).
  EXPECT_EQ(Find("Poster")->transform().position(), Vector3(6, 2, 6)) << "registered during the restore, restored as well";
  // Door, padlock, trigger and the poster that joined late.
  EXPECT_EQ(second.save->objectsToSave.size(), 4u);
}

}  // namespace
}  // namespace save_tests
