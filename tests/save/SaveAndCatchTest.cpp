// A catch cannot be saved away: from the catch to the respawn nothing is saved and the save
// button is not offered, and a game over ends the saved game.
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "save/SaveFixture.h"
#include "support/TextComparison.h"

using namespace platform;

namespace save_tests {
namespace {

class SaveAndCatchTest : public SaveTest {
 protected:
  // The level, played past its start (the player is free), with the pause panel's save button.
  Level Started(int lives) {
    Level level = Play([lives](Scene& s, testing_support::Gameplay& g) {
      g.controller->lifeCount = lives;
      GameObject& canvas = UI::CreateCanvas(s, "PauseCanvas", 1);
      Button& button = UI::CreateButton(canvas, "SaveButton", UI::kCenter, {200, 60}, {0, 0}, "Save and leave");
      g.controller->GetComponent<game::SaveGameManager>()->saveButton = button;
    });
    engine->RunSeconds(3.1);
    return level;
  }
  bool Offered(Level& level) { return level.save->saveButton->interactable; }
  static void CatchInTheOpen(Level& level) {
    level.g.player->CatchPlayer(game::CatchStep::Seized, "");
    level.g.player->CatchPlayer(game::CatchStep::StruckInTheOpen, "");
  }
};

TEST_F(SaveAndCatchTest, FromTheCatchToTheRespawnNothingIsSavedThenTheLivesLeftAre) {
  Level level = Started(3);
  engine->Frame();
  ASSERT_TRUE(Offered(level));

  CatchInTheOpen(level);
  engine->Frame();
  EXPECT_FALSE(Offered(level));
  for (double wait : {0.0, 3.6}) {  // while the enemy strikes, and on the lives screen
    engine->RunSeconds(wait);
    SCOPED_TRACE("after " + std::to_string(wait) + " s more");
    EXPECT_FALSE(Offered(level));
    level.save->Save();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(PlayerPrefs::HasKey(game::keys::kHasSaveGame));
    EXPECT_FALSE(Find("LoadingPanel")->activeSelf()) << "the player stays in the level";
  }

  engine->RunSeconds(3.0);
  ASSERT_FALSE(level.g.player->locked) << "respawned";
  EXPECT_TRUE(Offered(level));
  level.save->Save();
  EXPECT_NE(ReadText(SavePath()).find("<lifes>2</lifes>"), std::string::npos);
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame), 1);
}

TEST_F(SaveAndCatchTest, AGameOverEndsTheSavedGameAndCannotBeSaved) {
  const std::string earlier = "<gen level=\"0\">\n  <lifes>2</lifes>\n</gen>\n";
  WriteText(SavePath(), earlier);
  PlayerPrefs::SetInt(game::keys::kHasSaveGame, 1);
  Level level = Started(1);
  CatchInTheOpen(level);
  engine->RunSeconds(3.6);
  ASSERT_TRUE(Find("gameOverPanel")->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame, -1), 0) << "nothing left to continue";

  engine->Frame();
  EXPECT_FALSE(Offered(level));
  level.save->Save();
  EXPECT_TRUE(testing_support::SameText(ReadText(SavePath()), earlier));
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame, -1), 0);
}

}  // namespace
}  // namespace save_tests
