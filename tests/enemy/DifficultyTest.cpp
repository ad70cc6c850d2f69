// Difficulty acts: the chosen row's hearing, sight and speeds make the same walk heard or not,
// the same stance seen or not, and the chase faster or slower than the sitter's walk.
#include "enemy/Difficulty.h"
#include "enemy/EnemyWake.h"
#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

using game::Difficulty;

// Applies a tuning row to the fixture's enemy, places enemy and player at fixed spots, runs frames
// and reads what the enemy noticed or how fast it moves. The rows are also compared with each
// other directly, and a stored preference is turned back into a difficulty. The passes of a loop
// share one enemy and one player, so a pass has to clear what the one before it left there.
class DifficultyTest : public EnemyHouse {
 protected:
  // The null argument is the place of the wake object, which only the start-wait test below needs.
  void Play(Difficulty difficulty) { game::ApplyTuning(game::TuningFor(difficulty), *enemy, nullptr); }
};

TEST_F(DifficultyTest, TheSameWalkAndTheSameStanceAreNoticedOnlyWhereTheRowSaysSo) {
  struct Case {
    const char* name;
    Difficulty difficulty;
    bool heardAt2_5, heardAt3_8, seenAt9_8;
  } cases[] = {
      {"Calm", Difficulty::calm, false, false, false},
      {"Restless", Difficulty::restless, true, false, true},
      {"Nightmare", Difficulty::nightmare, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.difficulty);
    // Walking behind its back, in the open.
    for (auto [distance, heard] : {std::pair{2.5f, c.heardAt2_5}, {3.8f, c.heardAt3_8}}) {
      // Yaw 90 faces +x and the player goes to a smaller x (-2.5 - 2.5 = -5, then -6.3), so sight
      // cannot stand in for hearing.
      PutEnemy({-2.5f, 0, -2.5f}, 90);
      PutPlayer(-2.5f - distance, -2.5f, 90);
      HoldPlayer(true);
      // A point kept from the previous distance would count as heard, so it is dropped before the
      // frames run.
      enemy->lastSawPoint.reset();
      Frames(2);
      EXPECT_EQ(bool(enemy->lastSawPoint), heard) << "walking at " << distance;
    }
    // Standing still ahead of it, across the west room's diagonal (9.8 m).
    PutEnemy({-7.5f, 0, -3.5f}, 45);
    PutPlayer(-0.6f, 3.4f, 0);
    HoldPlayer(false);
    Frames(2);
    EXPECT_EQ(enemy->seePlayer, c.seenAt9_8);
    // Clears the sighting so that the next row does not start in the middle of a chase.
    enemy->seePlayer = enemy->chasePlayer = enemy->searchPlayer = false;
  }
}

TEST_F(DifficultyTest, CalmIsEasierAndNightmareHarderInEveryValue) {
  const float sitterWalk = 2.6f;  // the house's sitter
  const game::EnemyTuning& calm = game::TuningFor(Difficulty::calm);
  const game::EnemyTuning& restless = game::TuningFor(Difficulty::restless);
  const game::EnemyTuning& nightmare = game::TuningFor(Difficulty::nightmare);
  EXPECT_LT(calm.chaseSpeed, sitterWalk) << "on Calm the sitter out-walks it";
  EXPECT_GT(restless.chaseSpeed, sitterWalk);
  // With a walk of 2.6 the upper bound is 2.99, so Restless must chase at a speed between 2.6 and
  // 2.99.
  EXPECT_LT(restless.chaseSpeed, sitterWalk * 1.15f) << "a little above the sitter's walk";
  // Only neighbouring rows are compared; Calm against Nightmare follows from the two pairs.
  for (auto [easier, harder] : {std::pair{&calm, &restless}, {&restless, &nightmare}}) {
    EXPECT_LT(easier->walkSpeed, harder->walkSpeed);
    EXPECT_LT(easier->chaseSpeed, harder->chaseSpeed);
    EXPECT_LT(easier->hearingRadius, harder->hearingRadius);
    EXPECT_LT(easier->seeDistance, harder->seeDistance);
    EXPECT_LT(easier->lostTime, harder->lostTime);
    // The one value that runs the other way: a longer wait before the enemy starts is easier.
    EXPECT_GT(easier->startWait, harder->startWait);
  }
}

TEST_F(DifficultyTest, TheChaseRunsAtTheChaseSpeedAndTheStartWaitIsTheRows) {
  game::EnemyWake& wake = scene->CreateObject("Wake").AddComponent<game::EnemyWake>();  // wakes no enemy here
  game::ApplyTuning(game::TuningFor(Difficulty::nightmare), *enemy, &wake);
  EXPECT_FLOAT_EQ(wake.delay, game::kNightmare.startWait);
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-1, 0.5f, 0);
  HoldPlayer(false);
  // The player stands about 5 m ahead, which gives the enemy room to get up to speed before its
  // velocity is read.
  Run(0.6);
  ASSERT_TRUE(enemy->chasePlayer);
  EXPECT_NEAR(Agent().velocity().magnitude(), game::kNightmare.chaseSpeed, 0.1f);
}

TEST_F(DifficultyTest, TheStoredChoiceIsReadAndAnUnknownOneIsRestless) {
  struct Case {
    const char* name;
    // Optional because a stored 0 means Calm, which is different from no stored choice.
    std::optional<int> stored;
    Difficulty read;
  } cases[] = {
      {"none chosen", std::nullopt, Difficulty::restless},
      {"Calm", 0, Difficulty::calm},
      {"Nightmare", 2, Difficulty::nightmare},
      {"out of range", 7, Difficulty::restless},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the value of the previous pass, and leaves the key absent for the case that stores
    // nothing.
    PlayerPrefs::DeleteKey(game::keys::kDifficulity);
    if (c.stored) PlayerPrefs::SetInt(game::keys::kDifficulity, *c.stored);
    EXPECT_EQ(game::ChosenDifficulty(), c.read);
  }
}

}  // namespace
}  // namespace enemy_tests
