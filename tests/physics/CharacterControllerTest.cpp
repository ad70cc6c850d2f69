/*
 * Walks a capsule mover through small rooms and checks how it stands, falls, slides, climbs,
 * crouches and teleports. Each test loads a floor, its own obstacles and the mover, then
 * alternates one SimpleMove with one frame. Distances follow from speed x frames / 60, and a
 * blocked mover stops with its centre 0.5, its radius, from the obstacle. Heights are compared at
 * the capsule's base, so they hold for any capsule height or centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace physics_test;

namespace {

class CharacterControllerTest : public testing_support::EngineTest {
 protected:
  // `extra` may be null for a bare floor. The mover is placed with its base 0.01 above `base`, so
  // tests that need it settled walk a few frames at zero speed first.
  CharacterController& Load(SceneBuildStep extra, const Vector3& base = {0, 0, 0}) {
    Scene& scene = LoadScene("Room", [extra, base](Scene& s) {
      AddFloor(s);
      if (extra) extra(s);
      AddMover(s, base);
    });
    return *scene.Find("Player")->GetComponent<CharacterController>();
  }
  // Calls SimpleMove once per frame, as the player's update does.
  void Walk(CharacterController& mover, const Vector3& speed, int frames) {
    // One move per frame keeps distance tied to the frame count: speed 2 for 30 frames covers 2 x
    // 30 / 60 = 1.
    for (int i = 0; i < frames; ++i) {
      mover.SimpleMove(speed);
      engine->Frame();
    }
  }
  static Vector3 Position(CharacterController& mover) { return mover.transform().position(); }
};

TEST_F(CharacterControllerTest, StandsGroundedOnTheFloorAndWalksAtItsSpeed) {
  CharacterController& mover = Load(nullptr);
  Walk(mover, {0, 0, 0}, 5);
  EXPECT_TRUE(mover.isGrounded());
  EXPECT_NEAR(Base(mover), 0.0f, 0.02f);
  Walk(mover, {2, 5, 0}, 30);  // the vertical part of the speed is ignored
  EXPECT_TRUE(mover.isGrounded());
  EXPECT_NEAR(Position(mover).x, 1.0f, 1e-3f);
  EXPECT_NEAR(mover.velocity().x, 2.0f, 1e-2f);
  EXPECT_NEAR(mover.velocity().y, 0.0f, 1e-2f);
  EXPECT_NEAR(Base(mover), 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, FallsUnderGravityAndResetsItsFallSpeedOnLanding) {
  CharacterController& mover = Load(nullptr, {0, 10, 0});
  // 0.71 x 60 = 42.6 is rounded up to 43 frames. With gravity at 9.81 the fall speed is then 43 /
  // 60 x 9.81, about 7.03, and the mover has dropped about 2.5 of its 10.
  int frames = int(std::ceil(0.71f * 60.0f));
  Walk(mover, {0, 0, 0}, frames);
  EXPECT_FALSE(mover.isGrounded());
  EXPECT_NEAR(mover.velocity().y, -7.0f, 0.1f);
  Walk(mover, {0, 0, 0}, 120);
  EXPECT_TRUE(mover.isGrounded());
  EXPECT_NEAR(Base(mover), 0.0f, 0.02f);
  EXPECT_NEAR(mover.velocity().y, 0.0f, 1e-2f) << "no fall speed left over after landing";
}

TEST_F(CharacterControllerTest, WallsStopAndSlideTheMover) {
  // A wall across +Z whose near face is at z = 2.
  CharacterController& mover = Load([](Scene& s) { AddBox(s, "Wall", {0, 1.5f, 2.5f}, {20, 3, 1}); });
  // At speed 3 for a second the mover would reach z = 3, so it is the wall that holds it at 2 -
  // 0.5 = 1.5.
  Walk(mover, {0, 0, 3}, 60);
  EXPECT_NEAR(Position(mover).z, 1.5f, 0.02f) << "stopped a radius away from the wall";
  EXPECT_TRUE(mover.collisionFlags() & kCollidedSides);
  // velocity() gives the movement achieved, not the speed asked for, so it is near zero while the
  // caller still pushes at 3.
  EXPECT_NEAR(mover.velocity().z, 0.0f, 0.05f);
  float x = Position(mover).x;
  Walk(mover, {3, 0, 3}, 30);  // diagonally into the wall
  EXPECT_NEAR(Position(mover).z, 1.5f, 0.02f);
  EXPECT_NEAR(Position(mover).x - x, 1.5f, 0.05f) << "the sideways part is kept";
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffsetOnly) {
  struct Case {
    float height;
    bool climbs;
  };
  for (Case c : {Case{0.1f, true}, Case{0.28f, true}, Case{0.4f, false}, Case{0.8f, false}}) {
    // Half the height as the centre puts the step's bottom on the floor; its near face is at z =
    // 2. In 90 frames the mover covers 3, which ends on top of a step it can climb, while a step
    // that is too high holds it at 1.5.
    CharacterController& mover = Load([c](Scene& s) { AddBox(s, "Step", {0, c.height * 0.5f, 3}, {4, c.height, 2}); });
    Walk(mover, {0, 0, 2}, 90);
    if (c.climbs) {
      EXPECT_NEAR(Base(mover), c.height, 0.02f) << "step " << c.height;
      EXPECT_GT(Position(mover).z, 2.5f) << "step " << c.height;
    } else {
      EXPECT_NEAR(Base(mover), 0.0f, 0.02f) << "step " << c.height;
      EXPECT_LT(Position(mover).z, 1.55f) << "step " << c.height;
    }
    EXPECT_TRUE(mover.isGrounded()) << "step " << c.height;
  }
}

TEST_F(CharacterControllerTest, WalksUpSlopesUpToTheSlopeLimit) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
    // A ramp rising along +Z from z = 1: a long thin box turned about X.
    CharacterController& mover = Load([c](Scene& s) {
      float half = 3.0f;
      float rad = c.degrees * Mathf::Deg2Rad;
      // The centre is chosen so that the ramp's upper near edge lies at y = 0, z = 1 for any
      // angle, with no lip to step over. At 30 degrees that puts it at about y = 1.07, z = 3.85.
      BoxCollider& ramp =
          AddBox(s, "Ramp", {0, half * std::sin(rad) - 0.5f * std::cos(rad), 1 + half * std::cos(rad) + 0.5f * std::sin(rad)},
                 {4, 1, 2 * half});
      ramp.transform().SetRotation(Quaternion::Euler(-c.degrees, 0, 0));
    });
    // Two units of travel would bring the mover to z = 2, where the surface is about 0.58 high at
    // 30 degrees and 1.73 at 60. The limits 0.5 and 0.35 separate a climb from a small rise at the
    // foot.
    Walk(mover, {0, 0, 2}, 60);
    if (c.climbs)
      EXPECT_GT(Base(mover), 0.5f) << c.degrees << " degrees";
    else
      EXPECT_LT(Base(mover), 0.35f) << c.degrees << " degrees";
  }
}

TEST_F(CharacterControllerTest, CrouchingLetsTheMoverPassUnderABeam) {
  // A beam whose underside is at y = 1.4, across the way at z = 3.
  auto beam = [](Scene& s) { AddBox(s, "Beam", {0, 1.9f, 3}, {6, 1, 1}); };
  CharacterController& standing = Load(beam);
  Walk(standing, {0, 0, 2}, 120);
  EXPECT_LT(Position(standing).z, 2.6f);

  CharacterController& crouched = Load(beam);
  crouched.height = 1.2f;
  // Height and centre change together: -0.4 - 1.2 / 2 = -1, the same base offset as the standing
  // capsule's 0 - 2 / 2. The top comes down to about 1.2, below the beam at 1.4.
  crouched.center = {0, -0.4f, 0};  // the capsule's base stays where it was
  Walk(crouched, {0, 0, 2}, 120);
  EXPECT_NEAR(Position(crouched).z, 4.0f, 1e-3f);
  EXPECT_NEAR(Base(crouched), 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, SettingTheTransformTeleportsAndADisabledMoverStaysPut) {
  CharacterController& mover = Load([](Scene& s) { AddBox(s, "Wall", {0, 1.5f, 2.5f}, {20, 3, 1}); });
  Walk(mover, {0, 0, 0}, 3);
  mover.transform().SetPosition({0, 1.01f, 5});  // behind the wall
  Walk(mover, {0, 0, 2}, 30);
  EXPECT_NEAR(Position(mover).z, 6.0f, 0.02f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 10}, {0, 0, -1}, hit));
  EXPECT_EQ(hit.gameObject, &mover.gameObject()) << "rays find the capsule where it is";

  mover.SetEnabled(false);
  Walk(mover, {0, 0, -2}, 30);
  EXPECT_NEAR(Position(mover).z, 6.0f, 1e-4f) << "a disabled mover does not move itself";
  // The ray covers z = 10 to 6, and the capsule at z = 6 would be met at 6.5. The wall's far face
  // at z = 3 is out of reach, so nothing else can be hit.
  EXPECT_FALSE(Physics::Raycast({0, 1, 10}, {0, 0, -1}, hit, 4.0f)) << "nor does it collide";
  // The transform is changed while the mover is disabled. Once enabled, it must start from here
  // and be stopped by the wall's near face again.
  mover.transform().SetPosition({0, 1.01f, 0});
  mover.SetEnabled(true);
  Walk(mover, {0, 0, 2}, 60);
  EXPECT_NEAR(Position(mover).z, 1.5f, 0.02f);
}

TEST_F(CharacterControllerTest, CarriedObjectsDoNotBlockTheirCarrier) {
  CharacterController& mover = Load(nullptr);
  GameObject& item = mover.gameObject().scene().CreateObject("Item", mover.gameObject());
  // The item fills z = 0.4 to 0.8 and so overlaps the capsule's radius of 0.5. If it counted as an
  // obstacle, the carrier could not walk its full 1 unit.
  item.transform().SetLocalPosition({0, 0, 0.6f});
  item.AddComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
  // A kinematic body follows its parent's transform rather than being moved by forces and gravity.
  item.AddComponent<Rigidbody>().isKinematic = true;
  Walk(mover, {0, 0, 2}, 30);
  EXPECT_NEAR(Position(mover).z, 1.0f, 0.01f);
}

}  // namespace
