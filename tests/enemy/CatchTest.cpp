// The catch in the open, in a bed and in a chest, through the death sequence to the respawn.
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

class CatchTest : public EnemyHouse {
 protected:
  // The player a step in front of the enemy, its back turned.
  void FaceToFace() {
    // The enemy looks along x and the player stands 0.8 ahead and 0.2 to the side, so both have to
    // turn before the strike.
    PutEnemy({-6, 0, 0}, 90);
    PutPlayer(-5.2f, 0.2f, 90);
  }
  // The angle in degrees between where the camera looks and the direction from it to the enemy's
  // head; 0 means exactly on the head.
  float CameraOffHead() const {
    Transform& head = *enemy->head;
    return Quaternion::Angle(Camera().rotation(), Quaternion::LookRotation(head.position() - Camera().position()));
  }
  // As after a catch: the respawn frees the player and restarts the enemy.
  void RestartAfterCatch() { controller->Respawn(); }
  // Hides the player in `place`, tells the enemy, and lets it walk there and wait.
  void HideAndSend(game::HidePlace& place) {
    // The player has to be in the place before the enemy is told of it. A failed wait below ends
    // only this helper, so the test itself runs on.
    place.Interact();
    enemy->SendHidePlace();
    ASSERT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::atHidePlace; }, 6)) << "reached the hiding place";
  }
};

TEST_F(CatchTest, AnOpenCatchTurnsBothStrikesWithHitZeroAndEndsInTheDeathSequenceAndARespawn) {
  FaceToFace();
  Frames(2);
  ASSERT_EQ(enemy->catchPlayerState, game::CatchState::turning);
  EXPECT_TRUE(player->locked);
  EXPECT_FALSE(Agent().enabled());
  Frames(1);
  EXPECT_FLOAT_EQ(EnemyAnimator().GetFloat("Magnitude"), 0) << "a disabled agent does not walk";

  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState == game::CatchState::openStrike; }, 2));
  EXPECT_LT(CameraOffHead(), 0.01f) << "the camera ends looking exactly at the head";
  // The height is dropped because the enemy turns about the vertical axis only; a difference in
  // height would otherwise show up as an angle.
  Vector3 toPlayer = PlayerPosition() - EnemyPosition();
  EXPECT_LT(Vector3::Angle(enemy->transform().forward(), {toPlayer.x, 0, toPlayer.z}), 0.01f);
  EXPECT_EQ(EnemyAnimator().GetInteger("HitID"), 0);
  EXPECT_EQ(EnemyAnimator().GetCurrentAnimatorStateInfo().name, "HitOpen") << "HitPlayer was triggered";

  // The hit animation's event lands the blow: the blood overlay fades.
  ASSERT_TRUE(RunUntil([&] { return controller->bloodScreen->IsPlaying("BloodFade"); }, 1));
  Run(3.4);
  EXPECT_TRUE(LivesShown());
  EXPECT_EQ(LivesText(), "2");
  // The lives screen is already up with one life gone, but the catch state lasts until the respawn
  // clears it.
  EXPECT_EQ(enemy->catchPlayerState, game::CatchState::openStrike);
  Run(3.1);
  EXPECT_FALSE(player->locked) << "respawned";
  EXPECT_EQ(enemy->catchPlayerState, game::CatchState::none) << "the respawn restarted the enemy";
  EXPECT_TRUE(Agent().enabled());
}

TEST_F(CatchTest, NoCatchBeginsOnceTheLastTaskIsDone) {
  struct Case {
    const char* name;
    bool hidden;  // in the bed, found by the enemy's wait there
  } cases[] = {{"in the open", false}, {"in the bed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called SetUp for the first case; the address comparison is true
    // for the later one only.
    if (&c != cases) SetUp();  // a fresh house for each case
    if (c.hidden) {
      PutEnemy({2, 0, 2}, 90);
      // Done before the last task is completed, since the walk may take up to 6 s and the win
      // comes 2 s after TaskCheck.
      HideAndSend(*bed);
    }
    controller->currentState = game::TaskState::sleep;
    controller->TaskCheck();  // the night's only task: its win is 2 s away
    if (!c.hidden) FaceToFace();
    Run(c.hidden ? enemy->wayPointWaitTime + 0.5 : 1.5);
    // The enemy still sees or finds the player, so the checks below show that the catch itself is
    // held back, not that detection has stopped.
    EXPECT_TRUE(c.hidden ? enemy->catchPlayerState == game::CatchState::foundHidden : enemy->seePlayer) << "it would catch now";
    EXPECT_FALSE(player->locked);
    EXPECT_FALSE(LivesShown());
    Run(4);
    EXPECT_EQ(controller->nightState(), game::NightState::Won);
    EXPECT_FALSE(LivesShown());
    EXPECT_EQ(controller->lifeCount, 3);
  }
}

TEST_F(CatchTest, APlayerInTheAirIsCaughtOnlyAfterLanding) {
  // The enemy and the player are 1.2 apart along x and 2.6 in height, about 2.86 in a straight
  // line. A reach of 3 covers that, so distance is not what holds the catch back.
  enemy->catchDistance = 3;
  PutEnemy({-6, 0, 0}, 90);
  player->transform().SetPosition({-4.8f, 2.6f, 0});
  Frames(3);
  ASSERT_TRUE(enemy->seePlayer);
  ASSERT_FALSE(player->canBeCatchen);
  EXPECT_EQ(enemy->catchPlayerState, game::CatchState::none);
  ASSERT_TRUE(RunUntil([&] { return player->canBeCatchen; }, 2));
  Frames(1);
  EXPECT_EQ(enemy->catchPlayerState, game::CatchState::turning);
}

TEST_F(CatchTest, WithoutTurningTheStrikeNeedsTheCameraAlreadyOnTheHead) {
  // With no turning speed the catch cannot bring the camera round by itself, so the strike depends
  // on where the camera looked at the start.
  enemy->playerLookSpeed = 0;
  for (bool facing : {false, true}) {
    SCOPED_TRACE(facing ? "facing the enemy" : "back turned");
    // Ends the previous case's catch, which would otherwise still be going on when the enemy and
    // player are placed again.
    RestartAfterCatch();
    PutEnemy({-6, 0, 0}, 90);
    PutPlayer(-5.2f, 0.2f, facing ? -90.0f : 90.0f);
    // Turning the body by -90 degrees faces the enemy but does not aim at the height of its head,
    // so the camera is set exactly.
    if (facing) Camera().SetRotation(Quaternion::LookRotation(enemy->head->position() - Camera().position()));
    Frames(30);
    EXPECT_EQ(enemy->catchPlayerState, facing ? game::CatchState::openStrike : game::CatchState::turning);
  }
}

TEST_F(CatchTest, ABedIsStruckWhereItStandsWithItsOwnAnimationAndTheHeadFollowsThePlayer) {
  PutEnemy({2, 0, 2}, 90);  // told while its waypoint wait is pending: that wait must not end the check
  HideAndSend(*bed);
  EXPECT_FALSE(Agent().enabled());
  EXPECT_LT(Quaternion::Angle(enemy->transform().rotation(), bed->enemyPosition->rotation()), 0.01f);

  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState == game::CatchState::bedStrike; }, enemy->wayPointWaitTime + 0.2));
  // The enemy strikes from the spot the bed prescribes instead of walking up to the player as it
  // might in the open.
  EXPECT_LT(Distance(EnemyPosition(), bed->enemyPosition->position()), 1e-4f);
  EXPECT_EQ(EnemyAnimator().GetInteger("HitID"), bed->enemyAnimationState);
  EXPECT_TRUE(player->cameraAnimation->IsPlaying("BedHit"));
  EXPECT_TRUE(player->locked);
  Vector3 toEnemy = EnemyPosition() - PlayerPosition();
  // In the bed the player's body is turned to the enemy and the camera lines up with the body,
  // whereas the open catch aims the camera at the head.
  EXPECT_LT(Vector3::Angle(player->transform().forward(), {toEnemy.x, 0, toEnemy.z}), 0.01f);
  EXPECT_LT(Quaternion::Angle(Camera().rotation(), player->transform().rotation()), 0.01f);

  // The look-at values are handed to the animator during a frame, so one has to pass before they
  // can be read, here and again after the respawn.
  Frames(1);
  const LookAtWeights& look = EnemyAnimator().lookAtWeights();
  for (float weight : {look.weight, look.body, look.head, look.eyes, look.clamp}) EXPECT_FLOAT_EQ(weight, 1);
  EXPECT_EQ(EnemyAnimator().lookAtPosition(), PlayerPosition());

  Run(4.6);  // the bed's longer catch delay, then the fade
  EXPECT_EQ(LivesText(), "2");
  Run(3.1);
  EXPECT_FALSE(enemy->GetComponent<game::IKControl>()->ikActive) << "reset by the respawn";
  Frames(1);
  EXPECT_FLOAT_EQ(EnemyAnimator().lookAtWeights().weight, 0);
}

TEST_F(CatchTest, AChestOpensAndGoesThroughTheOpenCatch) {
  PutEnemy({-4, 0, -1}, 90);
  HideAndSend(*chest);
  // Noted while the player is still hidden, to show later that the catch does not move it to the
  // spot where it would normally climb out.
  Vector3 inChest = PlayerPosition();
  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState == game::CatchState::turning; }, enemy->wayPointWaitTime + 0.2));
  EXPECT_TRUE(player->locked);
  EXPECT_TRUE(chest->hidePlaceAnimation->IsPlaying("LidOpen"));
  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState == game::CatchState::openStrike; }, 2));
  EXPECT_EQ(EnemyAnimator().GetInteger("HitID"), 0);
  EXPECT_LT(Distance(PlayerPosition(), inChest), 1e-4f) << "pulled out where it hid";
  Run(3.6);
  EXPECT_EQ(LivesText(), "2");
}

// How the lives screen says it found the player: by sight where it saw them, or the hiding place.
struct CatchLineCase {
  // Also becomes the last part of the test's name, where the framework accepts only letters,
  // digits and underscores.
  const char* name;
  const char* place;  // a hiding place's object, or empty for the open
  const char* said;
};

// Found by the framework through the argument's type; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const CatchLineCase& c, std::ostream* os) { *os << c.name; }

class CatchLineTest : public CatchTest, public testing::WithParamInterface<CatchLineCase> {};

TEST_P(CatchLineTest, TheLineSaysHowItFoundThePlayer) {
  const CatchLineCase& c = GetParam();
  Text& line = scene->CreateObject("CatchLine").AddComponent<Text>();
  enemy->catchLineTexts = {line};
  // Divides the house at x = 0. The open catch happens near x = -6, so its line has to name the
  // west room; the other two name the hiding place instead.
  enemy->placeName = [](const Vector3& at) { return at.x < 0 ? "the west room" : "the east room"; };
  // Made a std::string because comparing two char pointers would compare addresses, not text.
  if (std::string(c.place) == "Bed") {
    PutEnemy({2, 0, 2}, 90);
    HideAndSend(*bed);
  } else if (std::string(c.place) == "Chest") {
    PutEnemy({-4, 0, -1}, 90);
    HideAndSend(*chest);
  } else {
    FaceToFace();
  }
  // foundHidden comes before the catch proper and is not enough. Waiting for any later state
  // covers both ways on: turning for the open and the chest, bedStrike for the bed.
  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState != game::CatchState::none &&
                                    enemy->catchPlayerState != game::CatchState::foundHidden; },
                       enemy->wayPointWaitTime + 0.5));
  EXPECT_EQ(line.text, c.said);
  EXPECT_EQ(enemy->CatchLine(), c.said);
}

INSTANTIATE_TEST_SUITE_P(Causes, CatchLineTest,
                         testing::Values(CatchLineCase{"Open", "", "It saw you in the west room"},
                                         CatchLineCase{"Bed", "Bed", "It checked the bed"},
                                         CatchLineCase{"Chest", "Chest", "It checked the chest"}),
                         [](const testing::TestParamInfo<CatchLineCase>& info) { return std::string(info.param.name); });

TEST_F(CatchTest, AFoundPlayerWhoLeftBeforeTheAttackEndsTheCatchAtOnce) {
  PutEnemy({-4, 0, -1}, 90);
  HideAndSend(*chest);
  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState == game::CatchState::foundHidden; }, enemy->wayPointWaitTime + 0.2));
  // The player leaves in the gap between being found and being attacked. One frame later the enemy
  // must have dropped the catch, forgotten the place and got its agent back, with the player never
  // locked.
  chest->ExitHidePlace();
  Frames(1);
  EXPECT_EQ(enemy->catchPlayerState, game::CatchState::none);
  EXPECT_TRUE(Agent().enabled());
  EXPECT_FALSE(enemy->playerHidePlace);
  EXPECT_FALSE(player->locked);
}

}  // namespace
}  // namespace enemy_tests
