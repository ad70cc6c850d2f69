/*
 * Follows a caught player through the fade, the lives screen and the loss of a life to the respawn
 * or the game over panel, and checks that the blood overlay costs no life. Start builds a level
 * with a single feed task and lets the opening respawn pass. Some tests catch the player through
 * CatchPlayer, while others call ScreenFade on the controller directly. The expected times are
 * sums of the catch delay, the length of the fade clip and the 3 s respawn wait.
 */
#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "support/GameplayFixture.h"

using namespace platform;

namespace {

class LivesTest : public testing_support::GameplayTest {
 protected:
  // fadeInSeconds sets the length of the fade clip, and a longer clip puts off the lives screen by
  // the same amount.
  testing_support::Gameplay Start(float fadeInSeconds = 0.5f) {
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    auto g = BuildGameplay(
        [](Scene& s, testing_support::Gameplay& gp) {
          gp.controller->Levelmanger.levelData.resize(1);
          gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed});
        },
        fadeInSeconds);
    // The respawn frees the player 3 s after the start; the extra 0.1 s makes sure that it has
    // happened.
    engine->RunSeconds(3.1);
    return g;
  }
  GameObject& Lives() { return *engine->scenes().GetActiveScene().Find("lifesCountScreen"); }
  std::string LivesText() { return Lives().transform().GetChild(0)->GetComponent<Text>()->text; }
  bool Shown(const char* name) { return engine->scenes().GetActiveScene().Find(name)->activeSelf(); }
  // A catch in the open as the enemy drives it: lock, then the strike.
  void CatchInTheOpen(testing_support::Gameplay& g) {
    g.player->CatchPlayer(game::CatchStep::Seized, "");
    g.player->CatchPlayer(game::CatchStep::StruckInTheOpen, "");
  }
};

TEST_F(LivesTest, ThreeLivesGiveTwoRespawnsThenGameOverWithoutLosingTheLast) {
  auto g = Start();
  CatchInTheOpen(g);
  // With the 0.5 s clip the lives screen is due at 3 + 0.5 = 3.5 s and the respawn at 6.5 s. The
  // checks at 3.6 s and 6.6 s fall just after each.
  engine->RunSeconds(3.6);
  EXPECT_TRUE(Lives().activeSelf());
  EXPECT_EQ(LivesText(), "2");
  EXPECT_TRUE(g.player->locked);
  engine->RunSeconds(3.0);
  EXPECT_FALSE(g.player->locked) << "respawned 3 s after the lives screen";
  EXPECT_NEAR(Vector3::Distance(g.player->transform().position(), g.spawn->position()), 0.0f, 0.1f);

  // Hidden by hand, so that a lives screen seen later comes from the next catch. After the third
  // catch it has to stay hidden.
  Lives().SetActive(false);
  CatchInTheOpen(g);
  engine->RunSeconds(6.6);
  EXPECT_EQ(LivesText(), "1");

  Lives().SetActive(false);
  CatchInTheOpen(g);
  engine->RunSeconds(6.6);
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_FALSE(Lives().activeSelf());
  // The last life is not taken off: the count goes 3, 2, 1 and stays at 1 when the game is over.
  EXPECT_EQ(g.controller->lifeCount, 1);
  EXPECT_TRUE(g.player->locked) << "stays locked after game over";
}

TEST_F(LivesTest, TheLivesScreenWaitsForTheCatchDelayAndTheFadeClip) {
  struct Case {
    game::FadeStep step;
    const char* where;
    // livesAt is the catch delay plus the clip: 3 + 0.5 = 3.5 in the open, 4 + 0.5 = 4.5 in a bed
    // and 3 + 1.25 = 4.25 with the longer clip.
    float fadeSeconds, livesAt;
  } cases[] = {{game::FadeStep::DeathInTheOpen, "in the open", 0.5f, 3.5f},
               {game::FadeStep::DeathInABed, "in a bed", 0.5f, 4.5f},
               {game::FadeStep::DeathInTheOpen, "in the open", 1.25f, 4.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("death ") + c.where + ", fade " + std::to_string(c.fadeSeconds));
    auto g = Start(c.fadeSeconds);
    g.controller->ScreenFade(c.step);
    // The two checks lie 0.05 s before and after the expected moment, so a screen that comes early
    // fails as well as one that comes late.
    engine->RunSeconds(c.livesAt - 0.05);
    EXPECT_FALSE(Lives().activeSelf());
    engine->RunSeconds(0.1);
    EXPECT_TRUE(Lives().activeSelf());
  }
}

TEST_F(LivesTest, TheBloodOverlayPulsesAndFadesWithoutTakingALife) {
  auto g = Start();
  engine->RunSeconds(1.0);  // the respawn's fade-out ends
  EXPECT_FALSE(g.controller->bloodScreen->isPlaying());
  g.controller->ScreenBlood(game::BloodStep::Pulse);
  EXPECT_TRUE(g.controller->bloodScreen->IsPlaying(g.controller->bloodPulsingAnimName));
  g.controller->ScreenBlood(game::BloodStep::Fade);
  EXPECT_TRUE(g.controller->bloodScreen->IsPlaying(g.controller->bloodFadeAnimName));
  EXPECT_FALSE(g.controller->fadeScreen->isPlaying());
  // Ten seconds is longer than any death sequence above needs to reach its lives screen, so a life
  // taken late would be noticed.
  engine->RunSeconds(10);
  EXPECT_FALSE(Lives().activeSelf());
  EXPECT_EQ(g.controller->lifeCount, 3);
}

TEST_F(LivesTest, TwoOverlappingCatchesRunTwoSequences) {
  auto g = Start();
  g.controller->ScreenFade(game::FadeStep::DeathInTheOpen);
  engine->RunSeconds(1.0);
  g.controller->ScreenFade(game::FadeStep::DeathInTheOpen);
  // The lives screens are due at 3.5 s and 1 + 3.5 = 4.5 s. At 5 s both sequences have taken a
  // life: 3 - 2 = 1.
  engine->RunSeconds(4.0);
  EXPECT_EQ(g.controller->lifeCount, 1);
}

}  // namespace

namespace {

class RespawnFromHidingTest : public testing_support::GameplayTest {};

TEST_F(RespawnFromHidingTest, APlayerCaughtInAHidingPlaceRespawnsOutOfIt) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Ref<game::HidePlace> bed;
  auto g = BuildGameplay([&bed](Scene& s, testing_support::Gameplay& gp) {
    gp.controller->Levelmanger.levelData.resize(1);
    gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed});
    GameObject& enter = s.CreateObject("BedEnter");
    enter.transform().SetPosition({6, 0.6f, 6});
    GameObject& place = s.CreateObject("Bed");
    bed = place.AddComponent<game::HidePlace>();
    bed->enterPlace = enter.transform();
    bed->outPlace = enter.transform();
    bed->clampCameraY = {-20, 20};
  });
  engine->RunSeconds(3.2);
  // Must come before the catch, so that the player is in the hiding place when struck and the
  // respawn has something to undo.
  bed->Interact();
  g.player->CatchPlayer(game::CatchStep::StruckInABed, "BedHit");
  // 4.6 s covers the bed's delay and clip, 4 + 0.5, and 3.1 s covers the respawn wait of 3 s.
  engine->RunSeconds(4.6 + 3.1);
  EXPECT_FALSE(g.player->locked);
  EXPECT_FALSE(g.player->hidePlace) << "no longer hidden, so the enemy sees the player again";
  EXPECT_FALSE(g.player->clampByY);
  EXPECT_FLOAT_EQ(g.player->clampXaxis.min, -90.0f);
  EXPECT_FALSE(g.player->lockedMovement);
}

}  // namespace
