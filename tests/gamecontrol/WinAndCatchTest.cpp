// A win and a catch exclude each other: a win that falls due while a catch runs waits for the
// respawn, and never comes after a game over.
#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "support/GameplayFixture.h"

using namespace platform;
using game::NightState;

namespace {

class WinAndCatchTest : public testing_support::GameplayTest {
 protected:
  // A one-task level 0 of two, played past its start.
  testing_support::Gameplay Level(int lives) {
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    auto g = BuildGameplay([lives](Scene& s, testing_support::Gameplay& gp) {
      gp.controller->Levelmanger.levelData.resize(2);
      gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed});
      gp.controller->lifeCount = lives;
    });
    engine->RunSeconds(3.1);
    return g;
  }
  bool Shown(const char* name) { return engine->scenes().GetActiveScene().Find(name)->activeSelf(); }
};

TEST_F(WinAndCatchTest, TheLastTaskDoneDuringACatchWinsAfterTheRespawnAndNeverAfterAGameOver) {
  struct Case {
    int lives;
    bool wins;
  } cases[] = {{3, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lives) + " lives");
    PlayerPrefs::SetInt(game::keys::kTotalLevelsUnlocked, 0);
    auto g = Level(c.lives);
    // The catch drops the bottle on the hungry baby, which ends the night's only task.
    g.player->CatchPlayer(game::CatchStep::Seized, "");
    g.player->CatchPlayer(game::CatchStep::StruckInTheOpen, "");
    g.controller->currentState = game::TaskState::feed;
    g.controller->TaskCheck();
    EXPECT_FALSE(g.controller->CatchAllowed());

    engine->RunSeconds(2.1);
    EXPECT_FALSE(Shown("gameWinPanel")) << "not while the catch runs";
    engine->RunSeconds(1.5);
    EXPECT_EQ(Shown("gameOverPanel"), !c.wins);
    engine->RunSeconds(3.1);  // a respawn, when a life was left
    EXPECT_EQ(Shown("gameWinPanel"), c.wins);
    EXPECT_NE(Shown("gameWinPanel"), Shown("gameOverPanel")) << "one end, never both";
    EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kTotalLevelsUnlocked), c.wins ? 1 : 0);
    EXPECT_EQ(g.controller->nightState(), c.wins ? NightState::Won : NightState::Lost);
  }
}

TEST_F(WinAndCatchTest, NoCatchIsAllowedFromTheLastTaskOn) {
  auto g = Level(3);
  EXPECT_TRUE(g.controller->CatchAllowed());
  g.controller->currentState = game::TaskState::feed;
  g.controller->TaskCheck();
  EXPECT_EQ(g.controller->nightState(), NightState::Winning);
  EXPECT_FALSE(g.controller->CatchAllowed());
  engine->RunSeconds(2.1);
  EXPECT_EQ(g.controller->nightState(), NightState::Won);
  EXPECT_FALSE(g.controller->CatchAllowed());
}

}  // namespace
