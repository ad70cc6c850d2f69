// Going to the hiding place it was told about, and giving it up.
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

// Puts the player into a hiding place, tells the enemy through SendHidePlace, then changes the
// situation before the enemy has finished checking. The order matters: Interact comes first, so
// the player is already hidden when the enemy is told. The tests follow the enemy through its
// search state, its remembered hiding place and whether its agent is enabled.
class HidePlaceCheckTest : public EnemyHouse {};

TEST_F(HidePlaceCheckTest, LeavingBeforeTheWaitEndsSendsItBackToItsPatrol) {
  // This local point hides the fixture's member of the same name; PutEnemy makes it the whole
  // patrol, so coming back here proves the patrol resumed.
  Vector3 post(-4, 0, -0.5f);
  PutEnemy(post, 90);
  chest->Interact();
  enemy->SendHidePlace();
  ASSERT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::atHidePlace; }, 6));
  EXPECT_FALSE(Agent().enabled());
  Run(1);
  chest->ExitHidePlace();
  PutPlayer(13, 0, 0);  // slips out unseen
  // One second of the wait has already run, so this stops 0.1 s after its end.
  Run(enemy->wayPointWaitTime - 1 + 0.1);
  EXPECT_EQ(enemy->catchPlayerState, game::CatchState::none);
  EXPECT_TRUE(Agent().enabled());
  EXPECT_FALSE(enemy->playerHidePlace);
  EXPECT_EQ(enemy->searchState, game::SearchState::free) << "free to search and patrol again";
  ASSERT_TRUE(RunUntil([&] { return Distance(EnemyPosition(), post) < 0.6f; }, 4)) << "back on its waypoint";

  // Back in and told again: it checks the chest again.
  chest->Interact();
  enemy->SendHidePlace();
  EXPECT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::atHidePlace; }, 6));
}

TEST_F(HidePlaceCheckTest, SeeingThePlayerLeaveTheHidingPlaceSetsItWalkingAfterThem) {
  // A range up to 180 degrees covers every direction, so the way the enemy faces at the chest does
  // not matter.
  enemy->enemyFOV = {0, 180};  // it sees the player step out beside it
  PutEnemy({-4, 0, -1}, 90);
  chest->Interact();
  enemy->SendHidePlace();
  ASSERT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::atHidePlace; }, 6));
  chest->ExitHidePlace();
  Frames(2);
  ASSERT_TRUE(enemy->seePlayer);
  EXPECT_TRUE(Agent().enabled()) << "the sighting cancelled the wait that would have switched it on";
  Vector3 start = EnemyPosition();
  // Moved away so that there is ground to cover: an enabled agent that stood still would fail the
  // distance check.
  PutPlayer(-6, 3, 0);
  Run(0.5);
  EXPECT_GT(Distance(EnemyPosition(), start), 0.3f);
}

TEST_F(HidePlaceCheckTest, ItGivesUpAPlaceThePlayerLeftOrSwappedForAnother) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "moved to the chest" : "left the bed");
    PutEnemy({2, 0, -2}, 180);
    bed->Interact();
    enemy->SendHidePlace();
    Frames(2);
    // Without this, the check after the change would also pass for an enemy that never took up the
    // hiding place.
    ASSERT_TRUE(enemy->playerHidePlace);
    // Going into the chest straight from the bed, with no exit between, makes the remembered place
    // differ from the one now used.
    if (swapped) chest->Interact();
    else bed->ExitHidePlace();
    Frames(1);
    EXPECT_FALSE(enemy->playerHidePlace);
    if (player->hidePlace) chest->ExitHidePlace();
  }
}

}  // namespace
}  // namespace enemy_tests
