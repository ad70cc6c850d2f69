/*
 * Runs small physics scenes in a real engine and checks where bodies end up, how fast they move
 * and what contacts report. A test builds its scene in the lambda given to LoadScene, finds the
 * objects again by name, steps the engine by frames or seconds and reads transforms and velocities
 * back. Changes made between steps reach the simulation only when the engine runs again, so the
 * order of setting, stepping and checking is part of what is tested. Two small components record
 * collision callbacks for the contact test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace physics_test;

namespace {

class RigidbodyTest : public testing_support::EngineTest {};

TEST_F(RigidbodyTest, AKinematicBodyMadeDynamicFallsFromWhereItsTransformIs) {
  Scene& scene = LoadScene("Room", [](Scene& s) {
    AddFloor(s);
    AddBall(s, "Ball", {0, 5, 0}).isKinematic = true;
  });
  Rigidbody& ball = *scene.Find("Ball")->GetComponent<Rigidbody>();
  engine->RunFrames(30);
  EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-5f) << "kinematic bodies do not fall";
  ball.transform().SetPosition({2, 3, 0});  // carried somewhere else
  // This frame runs while the body is still kinematic, so the new place is picked up as a carried
  // pose before the switch to dynamic.
  engine->Frame();
  ball.isKinematic = false;
  engine->Frame();
  EXPECT_NEAR(ball.transform().position().x, 2.0f, 1e-4f);
  EXPECT_LT(ball.transform().position().y, 3.0f);
  // One step of falling from rest covers millimetres: 9.81 * 0.02 * 0.02 is about 0.004. A body
  // that had built up speed while kinematic, or that started from its old place at y = 5, would
  // land outside the band from 2.9 to 3.
  EXPECT_GT(ball.transform().position().y, 2.9f);
  engine->RunSeconds(2);
  // The fall from 3 to 0.25 takes about 0.75 s, so two seconds also leave time to settle. 0.25 is
  // the height of a resting ball's centre.
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f) << "at rest on the floor";
}

TEST_F(RigidbodyTest, AddForceChangesVelocityByItsMode) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity change of a 2 kg body pushed with 10 along X
  };
  // The step is 0.02 s and the mass 2, so the four results are 0.1, 5, 10 and 0.2. Force and
  // Acceleration are multiplied by the step, while Force and Impulse are divided by the mass.
  const Case cases[] = {{ForceMode::Force, 10 * 0.02f / 2}, {ForceMode::Impulse, 10.0f / 2},
                        {ForceMode::VelocityChange, 10.0f}, {ForceMode::Acceleration, 10 * 0.02f}};
  for (const Case& c : cases) {
    Scene& scene = LoadScene("Space", [](Scene& s) {
      Rigidbody& body = AddBall(s, "Ball", {0, 0, 0});
      body.useGravity = false;
      body.mass = 2.0f;
    });
    Rigidbody& body = *scene.Find("Ball")->GetComponent<Rigidbody>();
    engine->Frame();
    body.AddForce({10, 0, 0}, c.mode);
    // The push is given once and must act for one step only; a force kept for further steps would
    // give a multiple of the expected value.
    engine->RunFrames(2);
    EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << int(c.mode);
  }
}

TEST_F(RigidbodyTest, ForcesOnHiddenOrKinematicBodiesAreDropped) {
  Scene& scene = LoadScene("Space", [](Scene& s) {
    AddBall(s, "Hidden", {0, 0, 0}).useGravity = false;
    AddBall(s, "Held", {5, 0, 0}).isKinematic = true;
  });
  Rigidbody& hidden = *scene.Find("Hidden")->GetComponent<Rigidbody>();
  Rigidbody& held = *scene.Find("Held")->GetComponent<Rigidbody>();
  hidden.gameObject().SetActive(false);
  // Both pushes arrive while the bodies cannot take them. The frames that follow, and those after
  // the bodies are freed, would bring out a force that had been queued instead of dropped.
  hidden.AddForce({100, 0, 0});
  held.AddForce({100, 0, 0});
  engine->RunFrames(3);
  hidden.gameObject().SetActive(true);
  held.isKinematic = false;
  // Only the X velocity is checked, so gravity could not disturb the result; turning it off keeps
  // the freed body in place.
  held.useGravity = false;
  engine->RunFrames(3);
  EXPECT_EQ(hidden.velocity().x, 0.0f);
  EXPECT_EQ(held.velocity().x, 0.0f);
}

// Keeps the speed of the first contact that reaches its object.
struct ContactProbe : Component {
  // Negative means no contact yet. Zero could not serve as the mark, because it is a possible
  // contact speed.
  float speed = -1;
  std::string other;
  void OnCollisionEnter(const Collision& c) override {
    // Later contacts, such as a small bounce while settling, must not overwrite the speed of the
    // first hit.
    if (speed >= 0) return;
    speed = c.relativeVelocity.magnitude();
    other = c.gameObject->name;
  }
};

// Plays its knock only on contacts faster than 2 units per second, as the game's props do.
struct Knock : Component {
  int knocks = 0;
  void OnCollisionEnter(const Collision& c) override {
    // The comparison is strict, so a contact at exactly 2 stays silent.
    if (c.relativeVelocity.magnitude() > 2.0f) ++knocks;
  }
};

TEST_F(RigidbodyTest, ContactBeginReportsTheSpeedAtWhichBodiesMet) {
  struct Case {
    float speed;
    int knocks;
  };
  // The first speed lies exactly on the limit in Knock and the second just above it, so a speed
  // reported even slightly too high or clearly too low changes the count.
  for (Case c : {Case{2.0f, 0}, Case{2.5f, 1}}) {
    Scene& scene = LoadScene("Room", [](Scene& s) {
      AddFloor(s).gameObject().AddComponent<ContactProbe>();
      Rigidbody& ball = AddBall(s, "Ball", {0, 1, 0});
      // Without gravity the ball keeps its set speed until it touches. From y = 1 it has 0.75 to
      // travel, which takes 0.375 s at 2 and 0.3 s at 2.5, well inside the second that is run.
      ball.useGravity = false;
      ball.gameObject().AddComponent<ContactProbe>();
      ball.gameObject().AddComponent<Knock>();
    });
    Rigidbody& ball = *scene.Find("Ball")->GetComponent<Rigidbody>();
    ball.SetVelocity({0, -c.speed, 0});
    engine->RunSeconds(1);
    auto* onBall = ball.GetComponent<ContactProbe>();
    auto* onFloor = scene.Find("Floor")->GetComponent<ContactProbe>();
    // This is the speed before the contact is resolved. Read afterwards, the ball would already
    // have been stopped or turned back.
    EXPECT_FLOAT_EQ(onBall->speed, c.speed);
    EXPECT_EQ(onBall->other, "Floor");
    EXPECT_FLOAT_EQ(onFloor->speed, c.speed) << "both objects hear of it";
    EXPECT_EQ(onFloor->other, "Ball");
    EXPECT_EQ(ball.GetComponent<Knock>()->knocks, c.knocks) << c.speed;
  }
}

TEST_F(RigidbodyTest, AFreedDoorSwingsOnItsHinge) {
  // A door 1 wide, hinged on its left edge at x = 0; pushed at its free edge.
  Scene& scene = LoadScene("Doorway", [](Scene& s) {
    GameObject& door = AddBox(s, "Door", {0.5f, 1, 0}, {1, 2, 0.1f}).gameObject();
    Rigidbody& body = door.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    HingeJoint& hinge = door.AddComponent<HingeJoint>();
    // The anchor is in the door's own space: half the width to the left of its centre, so 0.5 -
    // 0.5 = 0 in the world.
    hinge.anchor = {-0.5f, 0, 0};
    hinge.axis = {0, 1, 0};
    hinge.useLimits = true;
    hinge.limits = {-90, 90};
  });
  GameObject& door = *scene.Find("Door");
  engine->RunFrames(10);
  EXPECT_NEAR(door.transform().position().x, 0.5f, 1e-5f) << "shut while kinematic";
  door.GetComponent<Rigidbody>()->isKinematic = false;
  // The body must already be dynamic in the simulation when the impulse comes, since forces on
  // kinematic bodies are dropped.
  engine->Frame();
  door.GetComponent<Rigidbody>()->AddForce({0, 0, 3}, ForceMode::Impulse);
  engine->RunSeconds(3);
  // The anchor is carried through the door's present pose. If the joint let the door drift, this
  // point would leave the origin even with a correct angle.
  Vector3 hingePoint = door.transform().TransformPoint({-0.5f, 0, 0});
  EXPECT_NEAR(hingePoint.x, 0.0f, 0.02f) << "the hinge stays where it is";
  EXPECT_NEAR(hingePoint.z, 0.0f, 0.02f);
  // Only the size of the swing matters here, so the sign convention of the angle is left out of
  // the check.
  float turned = std::abs(door.GetComponent<HingeJoint>()->angle());
  EXPECT_GT(turned, 30.0f);
  EXPECT_LT(turned, 90.5f) << "within its limits";
}

// Small things thrown hard at a wall or the floor stop there: a step at 20 m/s is 0.4 m, more
// than the wall's and the floor's thickness and far more than the things themselves.
TEST_F(RigidbodyTest, SmallFastBodiesStopAtThinWallsAndFloors) {
  struct Case {
    const char* what;
    Vector3 size, centre;  // of the box collider, off the object's origin like a modelled item
    Vector3 velocity;
  } cases[] = {
      {"key at the wall", {0.14f, 0.04f, 0.06f}, {0.03f, 0.02f, 0}, {20, 0, 0}},
      {"sheet at the wall", {0.24f, 0.03f, 0.32f}, {0, 0.015f, 0}, {20, 2, 0}},
      {"key at the floor", {0.14f, 0.04f, 0.06f}, {0.03f, 0.02f, 0}, {3, -20, 0}},
      {"bottle at the floor", {0.1f, 0.22f, 0.1f}, {0, 0.11f, 0}, {0, -20, 4}},
  };
  for (const Case& c : cases) {
    Scene& scene = LoadScene("Room", [&](Scene& s) {
      AddBox(s, "Floor", {0, -0.05f, 0}, {20, 0.1f, 20});
      // The wall is 0.12 thick around x = 2, so its near face is at 1.94, the bound checked below.
      // The floor's top is at y = 0.
      AddBox(s, "Wall", {2, 1.3f, 0}, {0.12f, 2.6f, 20});
      GameObject& thing = s.CreateObject("Thing");
      thing.transform().SetPosition({0, 1.3f, 0});
      BoxCollider& box = thing.AddComponent<BoxCollider>();
      box.size = c.size;
      box.center = c.centre;
      thing.AddComponent<Rigidbody>().mass = 0.1f;
    });
    Rigidbody& thing = *scene.Find("Thing")->GetComponent<Rigidbody>();
    engine->Frame();
    // VelocityChange ignores the mass, so a body of 0.1 kg leaves at exactly the listed velocity.
    thing.AddForce(c.velocity, ForceMode::VelocityChange);
    engine->RunSeconds(3);
    // The collider sits off the object's origin, so its centre has to be computed through the
    // final rotation; the origin alone could be on either side of it.
    Vector3 centre = thing.transform().TransformPoint(c.centre);
    EXPECT_LT(centre.x, 2.0f - 0.06f) << c.what << ": on this side of the wall";
    // Resting on the floor on one of its faces: the collider's centre half a size above it.
    float thinnest = std::min({c.size.x, c.size.y, c.size.z}) * 0.5f;
    float widest = std::max({c.size.x, c.size.y, c.size.z}) * 0.5f;
    // For the key, half sizes run from 0.02 to 0.07, so its centre must lie between 0.01 and 0.08.
    // A body that fell through would be far below that.
    EXPECT_GT(centre.y, thinnest - 0.01f) << c.what << ": on the floor";
    EXPECT_LT(centre.y, widest + 0.01f) << c.what << ": on the floor";
  }
}

TEST_F(RigidbodyTest, TheSameSceneSimulatesTheSameWay) {
  auto run = [this] {
    Scene& scene = LoadScene("Pile", [](Scene& s) {
      AddFloor(s);
      // The sideways offsets make the balls strike each other off centre, so a tiny difference
      // between runs would soon grow into a visible one.
      for (int i = 0; i < 20; ++i) AddBall(s, "Ball" + std::to_string(i), {0.1f * float(i % 3), 1.0f + 0.6f * i, 0.05f * i});
    });
    engine->RunSeconds(2);
    std::vector<Vector3> positions;
    for (int i = 0; i < 20; ++i) positions.push_back(scene.Find("Ball" + std::to_string(i))->transform().position());
    return positions;
  };
  std::vector<Vector3> first = run();
  std::vector<Vector3> second = run();
  for (int i = 0; i < 20; ++i) {
    // Equality is exact on purpose. A tolerance would hide state left over from the first run or a
    // changed order of contacts.
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
}

TEST_F(RigidbodyTest, NonPositiveSizesAreClampedWithAWarning) {
  Scene& scene = LoadScene("Odd", [](Scene& s) {
    // One negative and one zero size: both must become 0.001, while the valid x stays 1.
    AddBox(s, "Flat", {0, 0, 5}, {1, -2, 0});
    AddBall(s, "Massless", {3, 0, 0}).mass = 0.0f;
  });
  engine->Frame();
  EXPECT_TRUE(Logged("BoxCollider on 'Flat': size.y -2 must be positive; clamped to 0.001"));
  EXPECT_TRUE(Logged("Rigidbody on 'Massless': mass must be positive; clamped to 0.001"));
  EXPECT_EQ(scene.Find("Flat")->GetComponent<BoxCollider>()->size, Vector3(1, 0.001f, 0.001f));
  RaycastHit hit;
  // The ray runs along y = 0 through the middle of a box that is now only 0.001 high, so it hits
  // only if the collider was really built with the clamped size.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "the clamped box still works";
}

// A pose Bullet's broadphase cannot hold (it corrupts its tree) is refused with one log line;
// the object keeps its last pose there and takes the next sound one.
TEST_F(RigidbodyTest, NonFiniteOrFarOutPosesNeverReachTheWorld) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  Scene& scene = LoadScene("Room", [](Scene& s) {
    AddFloor(s);
    AddBall(s, "Ball", {0, 0.25f, 0});
    AddBox(s, "Crate", {3, 0.5f, 0}, {1, 1, 1});
  });
  Transform& ball = scene.Find("Ball")->transform();
  Transform& crate = scene.Find("Crate")->transform();
  engine->RunFrames(10);
  // The first and last are finite numbers, so testing for infinity and NaN alone would let them
  // through. The bad value also moves between axes, so each axis needs checking.
  for (Vector3 bad : {Vector3(3e38f, 1, 0), Vector3(inf, 1, 0), Vector3(0, nan, 0), Vector3(0, 1, -2e6f)}) {
    SCOPED_TRACE(bad.x);
    CurrentLog().ClearCapture();
    // The bad pose is set anew in three frames, yet two lines are expected and not six: an object
    // reports when its pose turns bad, not on each frame.
    for (int frame = 0; frame < 3; ++frame) {
      ball.SetPosition(bad);
      crate.SetPosition(bad);
      engine->Frame();
    }
    int refusals = 0;
    for (const auto& line : CurrentLog().lines())
      refusals += line.level == LogLevel::Error && line.text.find("non-finite or far-out pose") != std::string::npos;
    EXPECT_EQ(refusals, 2) << "one line per object while its pose stays bad";
    RaycastHit hit;
    // Straight down over the crate's old place, where its top is at y = 1. A hit shows that the
    // collider was neither moved nor removed.
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.gameObject, &crate.gameObject()) << "the crate stays where it was last sound";
    // Sound poses end the refusal, so the next bad value must be logged again. The ball needs
    // about 0.6 s to fall from 2 to 0.25.
    ball.SetPosition({0, 2, 0});
    crate.SetPosition({3, 0.5f, 0});
    engine->RunSeconds(1);
    EXPECT_NEAR(ball.position().y, 0.25f, 0.02f) << "a sound pose is taken again and the ball lands";
  }
}

}  // namespace
