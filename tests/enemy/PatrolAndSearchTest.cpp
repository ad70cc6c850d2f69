// Patrol, calls, the walk to the last known point and the look-around there.
#include <set>

#include "enemy/EnemyCall.h"
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

// Steers the enemy by waypoints and calls alone and follows it through drawing a waypoint, waiting
// there, walking to a reported point and looking around. Timings are taken by counting frames at
// 60 per second or by running just short of a limit and then just past it. Most of these tests
// depend on the player staying out of the enemy's senses; the last one brings the player back into
// view on purpose.
class PatrolAndSearchTest : public EnemyHouse {
 protected:
  // The player out of the way, so only the patrol and the search steer the enemy.
  void SetUp() override {
    // The base setup comes first because it finds the player that the next line moves.
    EnemyHouse::SetUp();
    PutPlayer(13, 0, 0);  // the porch, outside the house
  }
};

TEST_F(PatrolAndSearchTest, WaypointZeroIsNeverDrawnAndEveryOtherIs) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    // Clears the current waypoint so that the call has to draw a new one.
    enemy->wpID.reset();
    enemy->PatrolWayPoints();
    // A call that draws nothing puts -1 into the set, which then fails the comparison.
    drawn.insert(enemy->wpID.value_or(-1));
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(PatrolAndSearchTest, AtAWaypointItWaitsPatrolTimeOnceThenPicksTheNext) {
  PutEnemy({-4, 0, 0}, 0);
  // PutEnemy fills both patrol slots with the spot the enemy stands on, so the draw gives 1 and
  // the enemy has arrived at once.
  ASSERT_TRUE(RunUntil([&] { return enemy->wpID == 1; }, 0.5));
  // The wait ends by clearing the waypoint, which the next frame draws again.
  auto secondsToReset = [&] {
    int frames = 0;
    // The cap of 600 frames, 10 s, ends the loop if the wait never does.
    while (enemy->wpID && frames < 600) {
      engine->Frame();
      ++frames;
    }
    engine->Frame();
    EXPECT_EQ(enemy->wpID, 1);
    return frames / 60.0;
  };
  EXPECT_NEAR(secondsToReset(), enemy->patrolTime, 0.05);
  // Measured a second time without moving the enemy: waits piled up during the first stay would
  // clear the waypoint too early.
  EXPECT_NEAR(secondsToReset(), enemy->patrolTime, 0.05) << "staying there does not start more waits";
}

TEST_F(PatrolAndSearchTest, WithFewerThanTwoWaypointsItStandsAndWarnsOnce) {
  PutEnemy({-4, 0, 0}, 0);
  Frames(1);
  // Leaves only index 0, which is never drawn, so there is nowhere to go.
  enemy->wayPoints.resize(1);
  enemy->wpID.reset();
  Vector3 start = EnemyPosition();
  CurrentLog().ClearCapture();
  Run(1);
  EXPECT_LT(Distance(EnemyPosition(), start), 0.01f);
  int warnings = 0;
  for (const LogLine& line : CurrentLog().lines()) warnings += line.level == LogLevel::Warning;
  // The second covers 60 frames, so a warning repeated per frame would give a far higher count.
  EXPECT_EQ(warnings, 1);
}

TEST_F(PatrolAndSearchTest, ACallSendsItToLookAroundThereThenBackToPatrol) {
  PutEnemy({-6, 0, 0}, 90);
  PatrolTo({-7.5f, 0, -3.5f});  // on its way, with no wait pending
  Frames(2);
  game::EnemyCall& call = scene->CreateObject("Noise").AddComponent<game::EnemyCall>();
  call.enemy = enemy;
  call.transform().SetPosition({-2, 0.6f, 2});
  call.CallEnemy();
  // The call is made at height 0.6. The fallback height of 9 makes a missing point fail here too.
  EXPECT_LT(enemy->lastSawPoint.value_or(Vector3(0, 9, 0)).y, 0.3f) << "put on the walking mesh";
  EXPECT_EQ(enemy->searchState, game::SearchState::free);
  Run(0.5);
  EXPECT_FLOAT_EQ(Agent().speed, enemy->walkSpeed);
  EXPECT_GT(Agent().velocity().magnitude(), 1.0f);
  EXPECT_FLOAT_EQ(EnemyAnimator().GetFloat("Magnitude"), Agent().velocity().magnitude());

  ASSERT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::lookingAround; }, 4));
  // It stops short of the point, within about 2 m, and does not have to stand on it.
  EXPECT_LE(Distance(EnemyPosition(), {-2, 0, 2}), 2.1f);
  EXPECT_TRUE(EnemyAnimator().GetBool("Patrol"));
  EXPECT_FALSE(enemy->lastSawPoint);
  Vector3 lookingAround = EnemyPosition();
  // The two runs bracket the end of the look-around: still standing 0.1 s before patrolTime, free
  // again 0.1 s after it.
  Run(enemy->patrolTime - 0.1);
  EXPECT_LT(Distance(EnemyPosition(), lookingAround), 0.2f) << "stands while looking around";
  Run(0.2);
  EXPECT_EQ(enemy->searchState, game::SearchState::free);
  EXPECT_FALSE(EnemyAnimator().GetBool("Patrol"));
  EXPECT_EQ(enemy->wpID, 1) << "patrolling again";
}

TEST_F(PatrolAndSearchTest, ACallPointFarFromTheMeshIsKeptAsItIs) {
  PutEnemy({-6, 0, 0}, 90);
  Frames(2);
  Vector3 high(-3, 2.4f, 0);  // under the ceiling, 2.3 above the floor
  enemy->CallEnemy(high);
  // Compared exactly, so even a small shift towards the mesh would fail.
  EXPECT_EQ(enemy->lastSawPoint, high);
}

TEST_F(PatrolAndSearchTest, ACallWhileThePlayerIsSeenChangesNothing) {
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-2, 0.5f, 0);
  HoldPlayer(false);
  Frames(2);
  ASSERT_TRUE(enemy->seePlayer);
  enemy->lastSawPoint.reset();
  // Set by hand as a marker: together with the cleared point it shows whether the call touched
  // either value.
  enemy->searchState = game::SearchState::lookingAround;
  enemy->CallEnemy({-3, 0, 3});
  EXPECT_FALSE(enemy->lastSawPoint);
  EXPECT_EQ(enemy->searchState, game::SearchState::lookingAround);
}

}  // namespace
}  // namespace enemy_tests
