/*
 * Runs the player in a full gameplay scene and checks falling, crouching, hiding, looking, being
 * caught and walking. SetUp builds the scene with one bed to hide in and waits until the player is
 * unlocked on the floor, so the tests start from the same standing state. Input is injected
 * through Input::State() and takes effect in the next frame, while direct calls such as Interact
 * and CatchPlayer are checked at once. Axes keep their value until set again, so tests put them
 * back to 0.
 */
#include "gamecontrol/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Image.h"
#include "support/GameplayFixture.h"

using namespace platform;

namespace {

class PlayerControllerTest : public testing_support::GameplayTest {
 protected:
  testing_support::Gameplay g;
  Ref<game::HidePlace> bed;

  void SetUp() override {
    // Set before BuildGameplay, so that the objects it creates find the value already stored.
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    g = BuildGameplay([this](Scene& s, testing_support::Gameplay& gp) {
      // One level holding a single feed task is enough for these tests.
      gp.controller->Levelmanger.levelData.resize(1);
      gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed});
      GameObject& enter = s.CreateObject("BedEnter");
      enter.transform().SetPosition({8, 0.6f, 8});
      // The yaw of 180 is the middle of the yaw range allowed while hidden.
      enter.transform().SetEulerAngles({0, 180, 0});
      GameObject& out = s.CreateObject("BedOut");
      out.transform().SetPosition({8, 1.0f, 6});
      GameObject& bedObject = s.CreateObject("Bed");
      game::HidePlace& place = bedObject.AddComponent<game::HidePlace>();
      place.enterPlace = enter.transform();
      place.outPlace = out.transform();
      // The X range ends up limiting yaw around the enter place, and the Y range limits pitch. The
      // player's own fields are named by rotation axis instead, so X here becomes clampYaxis
      // there.
      place.clampCameraX = {-60, 60};
      place.clampCameraY = {-20, 30};
      bed = place;
    });
    engine->RunSeconds(3.5);  // respawned, standing on the floor
    ASSERT_FALSE(g.player->locked);
  }
  CharacterController& Mover() { return *g.player->characterController; }
  void DropFrom(float height) {
    g.player->transform().SetPosition({0, height, 0});
    // Long enough to cover both the fall and the landing. What is left of the 2.5 s counts towards
    // any leg recovery that the landing started.
    engine->RunSeconds(2.5);
  }
};

TEST_F(PlayerControllerTest, AFastFallBreaksTheLegsOnLandingAndASlowOneDoesNot) {
  // The speeds quoted here are sqrt(2 * 9.81 * height): 5.4 for 1.5 and 8.9 for 4. The threshold
  // for breaking the legs must lie between them.
  DropFrom(1.5f);  // about 5.4 units per second at landing
  EXPECT_FALSE(g.player->lockedMovement);
  EXPECT_FALSE(g.player->crouch);
  DropFrom(4.0f);  // about 8.9 units per second
  EXPECT_TRUE(g.player->crouch);
  EXPECT_TRUE(g.controller->bloodScreen->IsPlaying("Pulse"));
  EXPECT_FLOAT_EQ(Mover().height, g.player->crouchHeight);
  // Falling 4 units takes about 0.9 s, which leaves about 1.6 s of recovery inside DropFrom.
  // Adding legsFixTime - 1.5 puts the check just past the end of the recovery.
  engine->RunSeconds(g.player->legsFixTime - 1.5f);  // part of the recovery passed in the drop
  EXPECT_FALSE(g.player->lockedMovement) << "recovered after legsFixTime";
  EXPECT_TRUE(g.player->crouch) << "stays crouched";
}

TEST_F(PlayerControllerTest, CrouchIsRefusedInTheAirAndStandingUpNeedsHeadRoom) {
  g.player->transform().SetPosition({0, 3, 0});
  Input::State().PressButton("Crouch");
  engine->Frame();
  EXPECT_FALSE(g.player->crouch);
  engine->RunSeconds(2);

  EXPECT_FLOAT_EQ(g.player->CheckDistance(), 3.0f) << "in the open the free height counts as 3";
  Input::State().PressButton("Crouch");
  engine->Frame();
  EXPECT_TRUE(g.player->crouch);
  EXPECT_FLOAT_EQ(g.player->moveSpeed, g.player->crouchSpeed);
  engine->RunSeconds(1);

  GameObject& ceiling = engine->scenes().GetActiveScene().CreateObject("LowCeiling");
  ceiling.AddComponent<BoxCollider>().size = Vector3(6, 0.2f, 6);
  // Placed over the player's current position, since the free height is measured where the player
  // stands. The box is 0.2 thick, so its underside is at 1.4.
  ceiling.transform().SetPosition({g.player->transform().position().x, 1.5f, g.player->transform().position().z});
  engine->Frame();
  Input::State().PressButton("Crouch");
  engine->Frame();
  EXPECT_TRUE(g.player->crouch) << "a ceiling 1.5 above the floor leaves too little room";
  Destroy(ceiling);
  // Destroyed objects go at the end of a frame, so one has to pass before the next press can find
  // the head room free.
  engine->Frame();
  Input::State().PressButton("Crouch");
  engine->Frame();
  EXPECT_FALSE(g.player->crouch);
  EXPECT_FLOAT_EQ(g.player->moveSpeed, g.player->walkSpeed);
}

TEST_F(PlayerControllerTest, HidingCancelsTheLegRecoveryAndLeavingRestoresThePitchLimits) {
  // Starts the recovery timer that hiding must then cancel.
  g.player->PlayerLegsBreak();
  bed->Interact();
  EXPECT_TRUE(g.player->hidePlace == bed.Get());
  EXPECT_NEAR(Vector3::Distance(g.player->transform().position(), {8, 0.6f, 8}), 0.0f, 0.05f);
  EXPECT_TRUE(g.player->clampByY);
  // The enter place's yaw of 180 plus the bed's -60 and 60 gives 120 and 240.
  EXPECT_FLOAT_EQ(g.player->clampYaxis.min, 120.0f);
  EXPECT_FLOAT_EQ(g.player->clampYaxis.max, 240.0f);
  EXPECT_FLOAT_EQ(g.player->clampXaxis.min, -20.0f);
  // Waits past the moment when a running recovery would have released the movement. Still being
  // locked therefore shows that the timer was stopped.
  engine->RunSeconds(g.player->legsFixTime + 0.5f);
  EXPECT_TRUE(g.player->lockedMovement) << "the leg recovery was cancelled";

  Input::State().PressButton("Unhide");
  engine->Frame();
  EXPECT_FALSE(g.player->hidePlace);
  EXPECT_FALSE(g.player->lockedMovement);
  EXPECT_FALSE(g.player->clampByY);
  EXPECT_FLOAT_EQ(g.player->clampXaxis.min, -90.0f);
  EXPECT_FLOAT_EQ(g.player->clampXaxis.max, 90.0f);
  // Leaving puts the player at outPlace, not back where they stood before hiding.
  EXPECT_NEAR(Vector3::Distance(g.player->transform().position(), {8, 1.0f, 6}), 0.0f, 0.1f);
  EXPECT_TRUE(g.controller->bloodScreen->IsPlaying("Pulse")) << "the overlay stays until something fades it";
}

TEST_F(PlayerControllerTest, TheYawLimitComparesTheAccumulatedYawAndSnapsOnTheFirstFramePastIt) {
  // 150 lies inside the bed's range of 120 to 240, so one step of 100 reaches 250 and crosses the
  // upper limit. Starting from 0 it would reach only 100 and stay below the lower one.
  g.player->clampY = 150;  // accumulated earlier
  bed->Interact();
  g.player->mouseSensetivity = 50;
  // 100 degrees a frame: 0.6 * 100 * 1/60 * 100
  Input::State().SetAxis("Mouse X", 60);
  engine->Frame();
  EXPECT_FLOAT_EQ(g.player->clampY, 240.0f);
  EXPECT_NEAR(g.player->transform().eulerAngles().y, 240.0f, 1e-3f);
  Input::State().SetAxis("Mouse X", 0);
}

TEST_F(PlayerControllerTest, PitchStopsAtTheLimitWithTheSignSwapped) {
  Input::State().SetAxis("Mouse Y", 100);  // 166 degrees up in one frame
  engine->Frame();
  Input::State().SetAxis("Mouse Y", 0);
  // A positive clampX means looking up, and the 166 degrees are cut to the limit of 90 within the
  // same frame.
  EXPECT_FLOAT_EQ(g.player->clampX, 90.0f);
  Vector3 forward = g.player->cameraTransform->forward();
  EXPECT_NEAR(forward.y, 1.0f, 1e-3f) << "looking straight up";
}

TEST_F(PlayerControllerTest, CatchStepsLockTheBodyAndDropWhatIsCarried) {
  g.player->crouch = true;
  g.player->CatchPlayer(1, "");
  EXPECT_TRUE(g.player->locked);
  EXPECT_FALSE(g.player->crouch);
  EXPECT_FLOAT_EQ(Mover().height, g.player->normalHeight);
  Vector3 before = g.player->transform().position();
  // Half a second of forward input must not move a locked player.
  Input::State().SetAxis("Vertical", 1);
  engine->RunSeconds(0.5);
  Input::State().SetAxis("Vertical", 0);
  EXPECT_NEAR(Vector3::Distance(before, g.player->transform().position()), 0.0f, 1e-3f);
  g.player->CatchPlayer(3, "BedHit");
  EXPECT_TRUE(g.player->cameraAnimation->IsPlaying("BedHit"));
  // A step number without a case must be harmless; the test only needs the call to return.
  g.player->CatchPlayer(9, "");  // nothing
}

TEST_F(PlayerControllerTest, WalkingSetsPlayerMovingAndTheWalkAnimation) {
  Input::State().SetAxis("Vertical", 1);
  engine->RunSeconds(0.3);
  EXPECT_TRUE(g.player->playerMoving);
  EXPECT_TRUE(g.player->cameraAnimation->IsPlaying("Walk"));
  // The animation's speed follows the walking speed, so the camera's motion keeps pace with the
  // steps.
  EXPECT_FLOAT_EQ((*g.player->cameraAnimation)["Walk"].speed, g.player->walkSpeed * 0.25f);
  Input::State().SetAxis("Vertical", 0);
  engine->RunSeconds(0.1);
  EXPECT_FALSE(g.player->playerMoving);
  EXPECT_TRUE(g.player->cameraAnimation->IsPlaying("Idle"));
}

TEST_F(PlayerControllerTest, FootstepsNeedTwoClipsAndNeverPickTheFirst) {
  g.player->FootStepPlay();
  EXPECT_TRUE(Logged("the player needs at least two footstep clips; the first is never played"));
  // With the first clip left out of the choice, two clips are the fewest that leave something to
  // play.
  g.player->footSteps = {AudioClip::Silent("never", 0.2f), AudioClip::Silent("step", 0.2f)};
  for (int i = 0; i < 5; ++i) g.player->FootStepPlay();
  EXPECT_FLOAT_EQ(g.player->AS->volume, g.player->moveSpeed / 6.0f);
}

}  // namespace
