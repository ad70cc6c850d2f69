// walk_to, crouch_walk_to and look_at move the sitter through its inputs only.
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"
#include "support/EngineFixture.h"
#include "support/WalkRoom.h"

using namespace platform;

namespace {

class WalkCommandsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("WalkRoom", testing_support::BuildWalkRoom);
    // The tests read and change this component directly, but only to set up a case or check a
    // result; the walking itself goes through Run.
    player = engine->scenes().GetActiveScene().Find("Player")->GetComponent<game::PlayerController>();
    engine->RunFrames(10);  // lands on the floor
  }
  int Run(const std::string& script) {
    err.str("");
    return app::ScriptRunner(*engine).RunText(script, out, err);
  }
  // What the view centre meets within `reach`.
  std::string InView(float reach = 3.0f) {
    // The ray starts at the camera, not at the body, so it follows the pitch of the view as well
    // as its yaw. A miss gives the word "nothing", which reads well in a failed comparison.
    Transform& eye = *player->cameraTransform;
    RaycastHit hit;
    return Physics::Raycast(eye.position(), eye.forward(), hit, reach) ? hit.gameObject->name : "nothing";
  }
  Vector3 Body() const { return player->transform().position(); }

  Ref<game::PlayerController> player;
  std::ostringstream out, err;
};

TEST_F(WalkCommandsTest, WalksAroundTheWallToTheCrateAndLooksAtIt) {
  ASSERT_EQ(Run("walk_to Crate\nlook_at Crate\n"), 0) << err.str();
  EXPECT_GT(Body().z, 0.3f) << "on the crate's side of the wall";
  // The distance is taken on the floor plane from x 0, z 3, so the height of the body does not
  // count.
  EXPECT_LT(std::hypot(Body().x, Body().z - 3), 2.3f);
  EXPECT_EQ(InView(), "Crate");
  EXPECT_FALSE(player->crouch);
  EXPECT_EQ(engine->input().GetAxis("Vertical"), 0.0f) << "the keys are let go on arrival";
}

TEST_F(WalkCommandsTest, WithinBringsTheSitterCloser) {
  // The bound is the one named in the script, much tighter than the 2.3 accepted after a plain
  // walk_to.
  ASSERT_EQ(Run("walk_to Crate within 0.8\n"), 0) << err.str();
  EXPECT_LE(std::hypot(Body().x, Body().z - 3), 0.8f);
}

TEST_F(WalkCommandsTest, CrouchWalkCrouchesWithTheButtonAndWalkStandsUp) {
  ASSERT_EQ(Run("crouch_walk_to Crate\n"), 0) << err.str();
  EXPECT_TRUE(player->crouch);
  EXPECT_FLOAT_EQ(player->moveSpeed, player->crouchSpeed);
  // The crouch is state of the player and outlasts the first script, so this walk starts crouched
  // and has to stand up by itself.
  ASSERT_EQ(Run("walk_to Wall\n"), 0) << err.str();
  EXPECT_FALSE(player->crouch);
}

TEST_F(WalkCommandsTest, AShutDoorBlocksTheWalk) {
  // Result 1 means that a well-formed command failed while running; a script that cannot be
  // understood gives 2.
  EXPECT_EQ(Run("walk_to Prize\n"), 1);
  EXPECT_NE(err.str().find("line 1: walk_to \"Prize\" blocked at ("), std::string::npos) << err.str();
  EXPECT_LT(Body().x, 6.0f) << "stopped at the door";
  EXPECT_GT(Body().x, 4.5f) << "walked up to the door";
  EXPECT_EQ(engine->input().GetAxis("Vertical"), 0.0f) << "nothing walks on after a failure";
}

TEST_F(WalkCommandsTest, ALockedSitterGoesNowhere) {
  // The lock is set after the player has landed, so the body is at rest and movement seen later
  // would come from the command.
  player->locked = true;
  Vector3 start = Body();
  EXPECT_EQ(Run("walk_to Crate\n"), 1);
  EXPECT_NE(err.str().find("blocked at (0.00,"), std::string::npos) << err.str();
  EXPECT_LT(Vector3::Distance(Body(), start), 0.01f) << "no command moves the body itself";
}

TEST_F(WalkCommandsTest, LookAtTurnsTheViewAtAnySensitivityAndTimeScale) {
  // The same mouse movement turns the view by different amounts in these cases: 2 is slow, 100 is
  // fast, and the last one slows the game clock to a quarter.
  struct Case {
    float sensitivity, timeScale;
  } cases[] = {{50, 1}, {2, 1}, {100, 1}, {50, 0.25f}};
  for (const Case& c : cases) {
    player->mouseSensetivity = c.sensitivity;
    Time::SetTimeScale(c.timeScale);
    // The targets follow one another without a reset, so each turn starts from wherever the last
    // one ended.
    for (const char* target : {"BoothSouth", "Floor", "Wall", "BoothWestA"}) {
      ASSERT_EQ(Run(std::string("look_at ") + target + "\n"), 0) << err.str() << " sensitivity " << c.sensitivity;
      // The reach of 30 replaces the default 3, as these targets are looked at from where the
      // player stands, without walking up to them.
      EXPECT_EQ(InView(30), target) << "sensitivity " << c.sensitivity << " time scale " << c.timeScale;
    }
  }
}

TEST_F(WalkCommandsTest, LookAtGivesUpWhenTheViewCannotTurn) {
  // With no sensitivity the mouse cannot turn the view, so the command has to end with a failure
  // instead of trying forever.
  player->mouseSensetivity = 0;
  EXPECT_EQ(Run("look_at BoothEast\n"), 1);
  EXPECT_NE(err.str().find("line 1: expected the view on \"BoothEast\" got"), std::string::npos) << err.str();
}

TEST_F(WalkCommandsTest, MalformedWalks) {
  // In turn: a distance left out, an unknown word, a negative distance and an object that is not
  // in the scene.
  for (const char* script : {"walk_to Crate within\n", "walk_to Crate near 2\n", "walk_to Crate within -1\n",
                             "walk_to Nowhere\n"})
    EXPECT_EQ(Run(script), 2) << script;
}

}  // namespace
