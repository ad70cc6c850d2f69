/*
 * Tests small components that react to one scene event: entering a trigger, a hard contact, a
 * delay running out, and being shown or hidden. SetUp builds the same one-task room before each
 * test, so the bodies only add an object, attach callbacks or settings and let frames run. Effects
 * are counted through those callbacks, the sound objects in the scene, or a handle that goes
 * empty.
 */
#include "interaction/CollideEvent.h"
#include "interaction/DestroyDelay.h"
#include "interaction/EnabledISABLE.h"
#include "interaction/NumberLock.h"
#include "interaction/TriggerEvents.h"
#include "platform/physics/Collision.h"
#include "InteractionRoom.h"

using namespace platform;
using game::TaskState;

namespace {

class OneShotsTest : public interaction_test::InteractionTest {
 protected:
  void SetUp() override { BuildRoom({TaskState::feed}); }
};

TEST_F(OneShotsTest, ATriggerFiresOnceForThePlayerOnlyAndReplaysItsEffectAfterALoad) {
  GameObject& volume = ActiveScene().CreateObject("Volume");
  volume.transform().SetPosition({5, 1, 5});
  BoxCollider& box = volume.AddComponent<BoxCollider>();
  // Centred at height 1, the volume spans 0 to 2. The crate dropped from 3 has to pass through it,
  // and the player placed at height 1 stands inside.
  box.size = {2, 2, 2};
  box.isTrigger = true;
  game::TriggerEvents& trigger = volume.AddComponent<game::TriggerEvents>();
  int fired = 0, replayed = 0;
  trigger.interactEvent.Add([&] { ++fired; });
  trigger.OnSaveEvent.Add([&] { ++replayed; });

  GameObject& crate = ActiveScene().CreateObject("Crate");
  crate.transform().SetPosition({5, 3, 5});
  crate.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  crate.AddComponent<Rigidbody>();
  engine->RunSeconds(1.5);  // falls through the volume onto the floor
  EXPECT_LT(crate.transform().position().y, 0.5f);
  EXPECT_EQ(fired, 0) << "only the player";
  trigger.LoadState();
  EXPECT_EQ(replayed, 0) << "nothing to replay before it fired";

  Transform& body = room.player->transform();
  for (int visit = 0; visit < 2; ++visit) {
    body.SetPosition({5, 1, 5});
    engine->RunSeconds(0.2);
    // Leaving the volume makes the second visit a real new entry, so a count of 1 proves that the
    // trigger remembers having fired.
    body.SetPosition({0, 1, -3});
    engine->RunSeconds(0.2);
  }
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(trigger.activated);
  trigger.LoadState();
  EXPECT_EQ(replayed, 1);
  EXPECT_EQ(fired, 1) << "a load replays the effect, not the event";
}

TEST_F(OneShotsTest, OnlyContactsFasterThanTwoUnitsPerSecondKnock) {
  GameObject& box = ActiveScene().CreateObject("Knocker");
  box.transform().SetPosition({4, 1.5f, 4});
  box.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  box.AddComponent<Rigidbody>();
  game::CollideEvent& knock = box.AddComponent<game::CollideEvent>();
  knock.collideSound = Sounds::Get("knock");
  // Sounds are counted by instance over the whole two seconds, so one that lasts many frames still
  // counts once.
  EXPECT_EQ(OneShotsDuring(2.0), 1) << "one knock when it lands, none while it rests";

  struct Case {
    Vector3 relativeVelocity;
    // The limit is strict and applies to the length of the velocity, whatever its direction: (1.2,
    // 1.6, 0) has length 2 and stays silent, while 2.01 knocks.
    int sounds;
  } cases[] = {{{2, 0, 0}, 0}, {{0, -2, 0}, 0}, {{1.2f, 1.6f, 0}, 0}, {{0, 0, 2.01f}, 1}, {{0, -6, 0}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relativeVelocity.magnitude());
    engine->RunSeconds(1.0);  // earlier knocks have ended
    Collision contact;
    contact.relativeVelocity = c.relativeVelocity;
    // Called directly so that the speed is exact, which a simulated fall could not give.
    knock.OnCollisionEnter(contact);
    EXPECT_EQ(OneShotSounds(), c.sounds);
  }
}

TEST_F(OneShotsTest, DestroyDelayRemovesItsObjectAfterTheDelay) {
  GameObject& smoke = ActiveScene().CreateObject("Smoke");
  smoke.AddComponent<game::DestroyDelay>().destroyDelay = 0.5f;
  // The handle outlives the object and turns false once it is destroyed; `smoke` must not be used
  // after that.
  Ref<GameObject> handle(smoke);
  // The checks fall at 0.45 and 0.55 seconds, on either side of the 0.5 delay.
  engine->RunSeconds(0.45);
  EXPECT_TRUE(handle);
  engine->RunSeconds(0.1);
  EXPECT_FALSE(handle);
}

TEST_F(OneShotsTest, EnableAndDisableListsFollowTheObjectShownAndHidden) {
  // The panel starts hidden, so the callbacks are attached before the first showing and that
  // showing counts as 1.
  GameObject& lamp = Panel(ActiveScene(), "Lamp");
  game::EnabledISABLE& lists = lamp.AddComponent<game::EnabledISABLE>();
  // Counted outside the test's frame: the scene's teardown hides the lamp once more.
  auto enabledCount = std::make_shared<int>(0), disabledCount = std::make_shared<int>(0);
  const int& enabled = *enabledCount;
  const int& disabled = *disabledCount;
  // Capturing the shared pointer by value keeps the counter alive for as long as the list holds
  // the callback, even after the test body has returned.
  lists.enable.Add([enabledCount] { ++*enabledCount; });
  lists.disable.Add([disabledCount] { ++*disabledCount; });
  lamp.SetActive(true);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(disabled, 0);
  lamp.SetActive(false);
  EXPECT_EQ(disabled, 1);
  lamp.SetActive(true);
  EXPECT_EQ(enabled, 2);
}

}  // namespace
