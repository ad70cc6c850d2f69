/*
 * Checks which trigger callbacks reach the two objects of an overlapping pair, how often and in
 * what order. A scene is built with LoadScene, the mover is placed through its transform or walked
 * with SimpleMove, and the frames run afterwards let physics find the overlap. Recorder components
 * on both objects append to the one shared `events` list, so a test can compare the order of calls
 * across objects as well as their number. The capsule test counts on its own component instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace platform;
using namespace physics_test;

namespace {

// Shared by both Recorders and by every test here, so it has to be emptied before each scenario.
std::vector<std::string> events;

// Records what reaches its object, as "<object>:<kind>:<other object>".
struct Recorder : Component {
  // With the mover entering, the volume's Recorder writes "Volume:enter:Mover" and the mover's
  // writes "Mover:enter:Volume".
  void Note(const char* kind, Collider& other) { events.push_back(name() + ":" + kind + ":" + other.name()); }
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
};

// Reacts only to the player, as the game's volumes do.
struct PlayerVolume : Component {
  int entered = 0;
  void OnTriggerEnter(Collider& other) override {
    if (other.CompareTag("Player")) ++entered;
  }
};

class TriggerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { events.clear(); }

  // A trigger volume at the origin and a kinematic box `Mover` at x = -3.
  Scene& VolumeAndMover(bool moverHasBody = true) {
    // Both objects get a Recorder, but only `moverHasBody` adds the Rigidbody. Without it the pair
    // is two plain colliders, which must not trigger anything.
    return LoadScene("Volume", [moverHasBody](Scene& s) {
      BoxCollider& volume = AddBox(s, "Volume", {0, 0, 0}, {2, 2, 2});
      volume.isTrigger = true;
      volume.gameObject().AddComponent<Recorder>();
      BoxCollider& mover = AddBox(s, "Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
      mover.gameObject().AddComponent<Recorder>();
      if (moverHasBody) mover.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    });
  }
  // Compares whole strings, so the listener, kind and other object must all match.
  static int Count(const std::string& what) { return int(std::count(events.begin(), events.end(), what)); }
};

TEST_F(TriggerTest, EnterOnceThenStayEveryStepThenExitOnce) {
  Scene& scene = VolumeAndMover();
  Transform& mover = scene.Find("Mover")->transform();
  engine->RunFrames(3);
  EXPECT_TRUE(events.empty());
  mover.SetPosition({0, 0, 0});
  engine->RunFrames(6);  // 0.1 s: five fixed steps
  mover.SetPosition({3, 0, 0});
  engine->RunFrames(3);

  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[0], "Volume:enter:Mover");
  EXPECT_EQ(events[1], "Mover:enter:Volume");
  EXPECT_EQ(Count("Volume:enter:Mover"), 1);
  // Of the five fixed steps spent inside, the first reports enter and the other four report stay:
  // 5 - 1 = 4.
  EXPECT_EQ(Count("Volume:stay:Mover"), 4);
  EXPECT_EQ(Count("Mover:stay:Volume"), 4);
  EXPECT_EQ(Count("Volume:exit:Mover"), 1);
  EXPECT_EQ(Count("Mover:exit:Volume"), 1);
  EXPECT_EQ(events.back(), "Mover:exit:Volume");
}

TEST_F(TriggerTest, StaticCollidersDoNotSetOffVolumes) {
  Scene& scene = VolumeAndMover(false);
  scene.Find("Mover")->transform().SetPosition({0, 0, 0});
  engine->RunFrames(5);
  EXPECT_TRUE(events.empty());
}

TEST_F(TriggerTest, DisablingOrHidingInsideTheVolumeSendsExit) {
  struct Case {
    const char* what;
    void (*leave)(GameObject& mover);
    const char* expected;
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& m) { m.GetComponent<BoxCollider>()->SetEnabled(false); },
       "Mover:exit:Volume"},
      {"object hidden", [](GameObject& m) { m.SetActive(false); }, "Volume:exit:Mover"},
  };
  for (const Case& c : cases) {
    // SetUp runs once per test, not once per case, so the list is emptied here too.
    events.clear();
    Scene& scene = VolumeAndMover();
    GameObject& mover = *scene.Find("Mover");
    mover.transform().SetPosition({0, 0, 0});
    engine->RunFrames(3);
    c.leave(mover);
    engine->RunFrames(3);
    EXPECT_EQ(Count("Volume:exit:Mover"), 1) << c.what;
    // The volume is told first and the mover second. A disabled collider leaves its object active,
    // so the mover's line comes last; a hidden object gets no call, which leaves the volume's line
    // last.
    EXPECT_EQ(events.back(), c.expected) << c.what << ": a hidden object hears nothing";
    size_t seen = events.size();
    engine->RunFrames(3);
    EXPECT_EQ(events.size(), seen) << c.what;
  }
}

TEST_F(TriggerTest, DestroyingAnObjectInsideTheVolumeIsQuiet) {
  Scene& scene = VolumeAndMover();
  GameObject& mover = *scene.Find("Mover");
  mover.transform().SetPosition({0, 0, 0});
  engine->RunFrames(3);
  Destroy(mover);
  engine->Frame();  // gone at the end of this frame
  size_t seen = events.size();
  engine->RunFrames(3);
  EXPECT_EQ(events.size(), seen);
  EXPECT_EQ(Count("Volume:exit:Mover"), 0) << "there is no collider left to name";
}

TEST_F(TriggerTest, TheCapsuleMoverWalksIntoVolumesAndSetsThemOff) {
  Scene& scene = LoadScene("Room", [](Scene& s) {
    AddFloor(s);
    BoxCollider& volume = AddBox(s, "Volume", {0, 1, 2}, {2, 2, 2});
    volume.isTrigger = true;
    volume.gameObject().AddComponent<PlayerVolume>();
    AddMover(s, {0, 0, -1});
  });
  auto& player = *scene.Find("Player")->GetComponent<CharacterController>();
  // 120 frames of 1/60 s at 3 units per second cover 6 units, from z = -1 to z = 5. The volume
  // spans z = 1 to 3, so the player passes right through it and must be counted once.
  for (int i = 0; i < 120; ++i) {
    player.SimpleMove({0, 0, 3});
    engine->Frame();
  }
  EXPECT_NEAR(player.transform().position().z, 5.0f, 0.01f) << "a trigger does not block the mover";
  EXPECT_EQ(scene.Find("Volume")->GetComponent<PlayerVolume>()->entered, 1);
}

}  // namespace
