/*
 * Plays the player controller through simulated input in a built level and checks falling,
 * crouching, looking, hiding, being caught and walking. The shared set-up adds a bed to hide in
 * and waits until the player has respawned and stands unlocked, since input before that would be
 * ignored. Helpers feed the look axes for a number of frames and set them back to zero, so that
 * later frames do not go on turning. A second fixture gives the camera clips that really rotate
 * the eye, to check that a respawn undoes their pose.
 */
#include <cmath>

#include "common/PrefKeys.h"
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
    // Stored before the level is built, so the gameplay objects find it when they start.
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    g = BuildGameplay([this](Scene& s, testing_support::Gameplay& gp) {
      gp.controller->Levelmanger.levelData.resize(1);
      gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed});
      GameObject& enter = s.CreateObject("BedEnter");
      enter.transform().SetPosition({8, 0.6f, 8});
      // The bed faces 180 degrees. The yaw limits in the hiding tests are counted from this angle.
      enter.transform().SetEulerAngles({0, 180, 0});
      GameObject& out = s.CreateObject("BedOut");
      out.transform().SetPosition({8, 1.0f, 6});
      GameObject& bedObject = s.CreateObject("Bed");
      game::HidePlace& place = bedObject.AddComponent<game::HidePlace>();
      place.enterPlace = enter.transform();
      place.outPlace = out.transform();
      place.clampCameraX = {-60, 60};
      place.clampCameraY = {-20, 30};
      bed = place;
    });
    engine->RunSeconds(3.5);  // respawned, standing on the floor
    // A player who is still locked would make the tests fail for unrelated reasons, so the set-up
    // itself stops here.
    ASSERT_FALSE(g.player->locked);
  }
  CharacterController& Mover() { return *g.player->characterController; }
  float Yaw() const { return g.player->transform().eulerAngles().y; }
  // Degrees above the horizon the camera looks.
  float Pitch() const { return std::asin(Mathf::Clamp(g.player->cameraTransform->forward().y, -1.0f, 1.0f)) * Mathf::Rad2Deg; }
  void Turn(float axis, int frames) {
    Input::State().SetAxis("Mouse X", axis);
    engine->RunFrames(frames);
    Input::State().SetAxis("Mouse X", 0);
  }
  // One frame of the look axis: 5/3 degrees a unit at sensitivity 50.
  void Look(float axis) {
    Input::State().SetAxis("Mouse Y", axis);
    engine->Frame();
    Input::State().SetAxis("Mouse Y", 0);
  }
  // The wait covers the fall, the landing and the start of any recovery, so callers must count
  // part of it as recovery time.
  void DropFrom(float height) {
    g.player->transform().SetPosition({0, height, 0});
    engine->RunSeconds(2.5);
  }
};

TEST_F(PlayerControllerTest, AFastFallBreaksTheLegsOnLandingAndASlowOneDoesNot) {
  DropFrom(1.5f);  // about 5.4 units per second at landing
  EXPECT_FALSE(g.player->lockedMovement);
  EXPECT_FALSE(g.player->crouch);
  DropFrom(4.0f);  // about 8.9 units per second
  EXPECT_TRUE(g.player->crouch);
  EXPECT_TRUE(g.controller->bloodScreen->IsPlaying("Pulse"));
  EXPECT_FLOAT_EQ(Mover().height, g.player->crouchHeight);
  // A fall of 4 takes about 0.9 s of the 2.5 in DropFrom, so some 1.6 s of recovery are over.
  // Waiting legsFixTime - 1.5 more ends about 0.1 s after the recovery does.
  engine->RunSeconds(g.player->legsFixTime - 1.5f);  // part of the recovery passed in the drop
  EXPECT_FALSE(g.player->lockedMovement) << "recovered after legsFixTime";
  EXPECT_TRUE(g.player->crouch) << "stays crouched";
}

TEST_F(PlayerControllerTest, CrouchIsRefusedInTheAirAndStandingUpNeedsHeadRoom) {
  // High enough that the player is still falling in the frame in which the button is pressed.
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
  // Centred over the player, with its underside at 1.4 because the slab is 0.2 thick.
  ceiling.transform().SetPosition({g.player->transform().position().x, 1.5f, g.player->transform().position().z});
  // Gives the physics world a frame to take in the new collider; the room check on the next press
  // has to find it. The frame after Destroy does the same for its removal.
  engine->Frame();
  Input::State().PressButton("Crouch");
  engine->Frame();
  EXPECT_TRUE(g.player->crouch) << "a ceiling 1.5 above the floor leaves too little room";
  Destroy(ceiling);
  engine->Frame();
  Input::State().PressButton("Crouch");
  engine->Frame();
  EXPECT_FALSE(g.player->crouch);
  EXPECT_FLOAT_EQ(g.player->moveSpeed, g.player->walkSpeed);
}

TEST_F(PlayerControllerTest, InvertedLookPitchesTheOtherWayAndTheYawStaysAsItWas) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "normal");
    g.player->invertLook = inverted;
    // Both rounds start from a level view. Otherwise the second would begin with the 10 degrees
    // left by the first.
    g.player->LevelView();
    float yaw = Yaw();
    // 6 units at 5/3 degrees each.
    Look(6);  // 10 degrees
    EXPECT_NEAR(Pitch(), inverted ? -10.0f : 10.0f, 0.05f);
    EXPECT_NEAR(g.player->clampX, inverted ? -10.0f : 10.0f, 0.05f) << "the limits count the same way";
    // 0.6 * 5/3 is 1 degree, to the same side in both rounds: inversion must touch the pitch only.
    Turn(0.6f, 1);
    EXPECT_NEAR(Yaw(), yaw + 1.0f, 1e-3f);
  }
}

TEST_F(PlayerControllerTest, HoldToCrouchLastsWhileTheButtonIsHeldAndStandsWhenThereIsRoom) {
  g.player->crouchHold = true;
  // SetButton keeps the button down until it is set again, unlike PressButton, which the last part
  // of this test uses for a tap.
  Input::State().SetButton("Crouch", true);
  engine->RunFrames(3);
  EXPECT_TRUE(g.player->crouch);
  EXPECT_FLOAT_EQ(g.player->moveSpeed, g.player->crouchSpeed);
  engine->RunSeconds(1);
  EXPECT_TRUE(g.player->crouch) << "held, not toggled back by repeats";

  GameObject& ceiling = engine->scenes().GetActiveScene().CreateObject("LowCeiling");
  ceiling.AddComponent<BoxCollider>().size = Vector3(6, 0.2f, 6);
  ceiling.transform().SetPosition({g.player->transform().position().x, 1.5f, g.player->transform().position().z});
  engine->Frame();
  Input::State().SetButton("Crouch", false);
  engine->RunFrames(3);
  EXPECT_TRUE(g.player->crouch) << "let go under a low ceiling: no room to stand";
  Destroy(ceiling);
  // No input is given here. The wish to stand is kept after the release and tried again until
  // there is room.
  engine->RunFrames(2);
  EXPECT_FALSE(g.player->crouch) << "stands as soon as the ceiling is gone, without another press";
  EXPECT_FLOAT_EQ(g.player->moveSpeed, g.player->walkSpeed);

  Input::State().PressButton("Crouch");  // a tap is a short hold
  engine->Frame();
  engine->RunFrames(2);
  EXPECT_FALSE(g.player->crouch);
}

TEST_F(PlayerControllerTest, HidingCancelsTheLegRecoveryAndLeavingRestoresThePitchLimits) {
  // The legs are broken first, so that a recovery is already running when the player hides.
  g.player->PlayerLegsBreak();
  bed->Interact();
  EXPECT_TRUE(g.player->hidePlace == bed.Get());
  EXPECT_NEAR(Vector3::Distance(g.player->transform().position(), {8, 0.6f, 8}), 0.0f, 0.05f);
  EXPECT_TRUE(g.player->clampByY);
  // The bed's facing of 180 with clampCameraX of -60 to 60 gives 120 to 240. The names cross over:
  // clampCameraX limits the turn about the Y axis, and clampCameraY the pitch about the X axis.
  EXPECT_FLOAT_EQ(g.player->clampYaxis.min, 120.0f);
  EXPECT_FLOAT_EQ(g.player->clampYaxis.max, 240.0f);
  EXPECT_FLOAT_EQ(g.player->clampXaxis.min, -20.0f);
  // Longer than the whole recovery. Had it kept running, it would have unlocked the movement and
  // let the player walk while hidden.
  engine->RunSeconds(g.player->legsFixTime + 0.5f);
  EXPECT_TRUE(g.player->lockedMovement) << "the leg recovery was cancelled";

  Input::State().PressButton("Unhide");
  engine->Frame();
  EXPECT_FALSE(g.player->hidePlace);
  EXPECT_FALSE(g.player->lockedMovement);
  EXPECT_FALSE(g.player->clampByY);
  // Leaving must bring back the full pitch range; the bed's -20 to 30 would otherwise stay on in
  // the open.
  EXPECT_FLOAT_EQ(g.player->clampXaxis.min, -90.0f);
  EXPECT_FLOAT_EQ(g.player->clampXaxis.max, 90.0f);
  EXPECT_NEAR(Vector3::Distance(g.player->transform().position(), {8, 1.0f, 6}), 0.0f, 0.1f);
  EXPECT_TRUE(g.controller->bloodScreen->IsPlaying("Pulse")) << "the overlay stays until something fades it";
}

TEST_F(PlayerControllerTest, TheYawLimitInAHidingPlaceCountsFromThePlacesFacingHoweverThePlayerTurnedBefore) {
  // 100 degrees a frame: 2 * 50 * 1/60 * 60
  g.player->mouseSensetivity = 50;
  for (int turns : {0, 3, -5}) {
    SCOPED_TRACE(std::to_string(turns) + " turns of 100 degrees before hiding");
    // The turns add up to 0, 300 or -500 degrees. The last is more than a full circle, so limits
    // compared with a running sum instead of the bed's facing would be off.
    Turn(turns > 0 ? 60 : -60, std::abs(turns));
    bed->Interact();
    engine->Frame();
    EXPECT_NEAR(Yaw(), 180.0f, 1e-3f) << "the bed's own facing, not snapped to a limit";
    // 180 + 100 would be 280, so the view stops at 240.
    Turn(60, 1);
    EXPECT_NEAR(Yaw(), 240.0f, 1e-3f);
    // From 240 the first frame reaches 140, and the second would reach 40 and is held at 120. The
    // third must not move it further.
    Turn(-60, 3);
    EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);
    bed->ExitHidePlace();
  }
}

TEST_F(PlayerControllerTest, ThePitchCountsFromLevelAfterARespawnAHideAndAnUnhideAndStopsAtItsLimits) {
  // Each step: what happens, then the view is level and its limits hold from there.
  struct Step {
    const char* name;
    std::function<void()> happen;
    float downLimit, upLimit;  // degrees, as the view should stop
  } steps[] = {
      {"respawn after a catch", [this] {
         g.player->CatchPlayer(game::CatchStep::Seized, "");
         g.player->CatchPlayer(game::CatchStep::StruckInTheOpen, "");
         engine->RunSeconds(6.6);
         // Inside the lambda a failed ASSERT ends only the lambda; the loop below still goes on
         // with its checks.
         ASSERT_FALSE(g.player->locked);
       }, 90, 90},
      {"hiding in the bed", [this] { bed->Interact(); }, 20, 30},
      {"leaving the bed", [this] { bed->ExitHidePlace(); }, 90, 90},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Look(36);  // 60 degrees up, so stale limits would show
    step.happen();
    EXPECT_FLOAT_EQ(g.player->clampX, 0.0f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-3f) << "level";
    // 90 units at 5/3 degrees. More than any of the limits, so the view must stop at the limit and
    // not at the sum.
    Look(-90);  // 150 degrees of looking down
    EXPECT_NEAR(Pitch(), -step.downLimit, 5e-2f);
    // 300 degrees up, enough to cross the whole range from the lower limit to the upper one.
    Look(180);
    EXPECT_NEAR(Pitch(), step.upLimit, 5e-2f);
    Look(-36);
  }
}

TEST_F(PlayerControllerTest, CatchStepsLockTheBodyAndDropWhatIsCarried) {
  // Set directly, without the button, so that the seizure has a crouch to undo.
  g.player->crouch = true;
  g.player->CatchPlayer(game::CatchStep::Seized, "");
  EXPECT_TRUE(g.player->locked);
  EXPECT_FALSE(g.player->crouch);
  EXPECT_FLOAT_EQ(Mover().height, g.player->normalHeight);
  Vector3 before = g.player->transform().position();
  // Walking input is held for half a second while locked. The axis is reset afterwards, as it
  // would otherwise stay pushed.
  Input::State().SetAxis("Vertical", 1);
  engine->RunSeconds(0.5);
  Input::State().SetAxis("Vertical", 0);
  EXPECT_NEAR(Vector3::Distance(before, g.player->transform().position()), 0.0f, 1e-3f);
  g.player->CatchPlayer(game::CatchStep::StruckInABed, "BedHit");
  EXPECT_TRUE(g.player->cameraAnimation->IsPlaying("BedHit"));
}

TEST_F(PlayerControllerTest, WalkingSetsPlayerMovingAndTheWalkAnimation) {
  Input::State().SetAxis("Vertical", 1);
  engine->RunSeconds(0.3);
  EXPECT_TRUE(g.player->playerMoving);
  EXPECT_TRUE(g.player->cameraAnimation->IsPlaying("Walk"));
  // The clip's speed follows the walking speed at a quarter of its value, so the bob keeps pace
  // when walkSpeed is changed.
  EXPECT_FLOAT_EQ((*g.player->cameraAnimation)["Walk"].speed, g.player->walkSpeed * 0.25f);
  Input::State().SetAxis("Vertical", 0);
  engine->RunSeconds(0.1);
  EXPECT_FALSE(g.player->playerMoving);
  EXPECT_TRUE(g.player->cameraAnimation->IsPlaying("Idle"));
}

TEST_F(PlayerControllerTest, FootstepsNeedTwoClipsAndNeverPickTheFirst) {
  g.player->footSteps = {AudioClip::Silent("only", 0.2f)};
  g.player->FootStepPlay();
  EXPECT_TRUE(Logged("the player needs at least two footstep clips; the first is never played"));
  // With the first clip left out of the choice, two clips leave just one to play, which is why two
  // are the minimum.
  g.player->footSteps = {AudioClip::Silent("never", 0.2f), AudioClip::Silent("step", 0.2f)};
  for (int i = 0; i < 5; ++i) g.player->FootStepPlay();
  // The volume comes from the movement speed, so slower crouched steps are also quieter.
  EXPECT_FLOAT_EQ(g.player->AS->volume, g.player->moveSpeed / 6.0f);
}

class ViewAfterCatchTest : public testing_support::GameplayTest {
 protected:
  // A hit that rolls and pitches the eye and holds that pose, as the camera's hit clips do.
  static std::shared_ptr<AnimationClip> Hit(const std::string& name) {
    // ClampForever keeps the last pose after the curves end at 1.2 s. The eye therefore stays
    // tilted until something resets it.
    auto clip = std::make_shared<AnimationClip>(name, WrapMode::ClampForever);
    clip->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::Smooth({{0, 0}, {1.2f, 29}}));
    clip->SetCurve("", AnimatedProperty::LocalEulerX, AnimationCurve::Smooth({{0, 0}, {1.2f, 25}}));
    return clip;
  }
};

TEST_F(ViewAfterCatchTest, AfterARespawnTheEyeIsLevelAndLooksWhereTheBodyFaces) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Ref<Transform> eye;
  auto g = BuildGameplay([&eye](Scene& s, testing_support::Gameplay& gp) {
    gp.controller->Levelmanger.levelData.resize(1);
    gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed});
    // The camera clips move an eye below the pivot the controller turns.
    GameObject& eyeObject = s.CreateObject("Eye", gp.player->cameraTransform->gameObject());
    Animation& clips = eyeObject.AddComponent<Animation>();
    for (const char* name : {"Idle", "Walk"}) clips.AddClip(testing_support::EmptyClip(name, 1.0f, WrapMode::Loop));
    for (const char* name : {"Hit", "BedHit"}) clips.AddClip(Hit(name));
    // Replaces the fixture's own camera animation, so that the catch plays its clips on the eye
    // and the pivot above it stays under the controller's look.
    gp.player->cameraAnimation = clips;
    eye = eyeObject.transform();
  });
  engine->RunSeconds(3.1);
  // Both catches run in one scene, so the second also starts from an eye that was already reset
  // once.
  for (int bedCatch : {0, 1}) {
    SCOPED_TRACE(bedCatch ? "caught in a bed" : "caught in the open");
    if (bedCatch) {
      g.player->CatchPlayer(game::CatchStep::StruckInABed, "BedHit");
    } else {
      g.player->CatchPlayer(game::CatchStep::Seized, "");
      g.player->CatchPlayer(game::CatchStep::StruckInTheOpen, "");
    }
    engine->RunSeconds(2);
    // Two seconds in, the clip has reached its end with 29 degrees of roll and 25 of pitch.
    // Without this check the test could pass on a hit that never moved the eye.
    ASSERT_GT(Quaternion::Angle(eye->rotation(), g.player->transform().rotation()), 20.0f) << "the hit's pose";
    // Together with the two seconds above this waits 7.7 s after a catch in bed and 6.7 s after
    // one in the open, until the player has respawned.
    engine->RunSeconds(bedCatch ? 5.7 : 4.7);
    ASSERT_FALSE(g.player->locked) << "respawned";
    EXPECT_LT(Quaternion::Angle(eye->rotation(), g.player->transform().rotation()), 0.01f);
    // A level eye has no height in its forward direction, and without roll none in its right
    // direction. The angle above compares it with the body, these two with the world.
    EXPECT_NEAR(eye->forward().y, 0.0f, 1e-4f) << "level";
    EXPECT_NEAR(eye->right().y, 0.0f, 1e-4f) << "no roll";
  }
}

}  // namespace
