// A save is continued once and only into the level it was written in, and an item used up
// before saving stays gone, even one that shows only later in the level.
#include "platform/core/Log.h"
#include "save/SaveFixture.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

class ContinueOnceTest : public SaveTest {
 protected:
  // A bottle lying out, and a key that shows only once something (a solved puzzle) shows it.
  static void House(Scene& s, testing_support::Gameplay&) {
    Saveable(s, "Bottle", 1, ObjectType::item, {1, 0.5f, 1});
    Saveable(s, "Key", 2, ObjectType::item, {2, 0.5f, 2}).SetActive(false);
  }
  static std::string File(const std::string& genTag) {
    return genTag + "\n  <instance id=\"1\" x=\"5\" y=\"5\" z=\"5\" rx=\"0\" ry=\"0\" rz=\"0\" />\n  <lifes>1</lifes>\n</gen>\n";
  }
  Vector3 BottleAt() { return Find("Bottle")->transform().position(); }
};

TEST_F(ContinueOnceTest, AContinueRestoresOnceAndTryingAgainOrTheNextLevelStartsAfresh) {
  PlayerPrefs::SetInt(game::keys::kSelectedLevel, 2);
  Level first = Play(House);
  first.g.controller->lifeCount = 1;
  Find("Bottle")->transform().SetPosition({5, 5, 5});
  first.save->Save();
  EXPECT_EQ(game::SaveGameManager::SavedLevel(SavePath()), 2) << "the save names its level";

  Level continued = Continue(House);
  EXPECT_EQ(continued.g.controller->lifeCount, 1);
  EXPECT_EQ(BottleAt(), Vector3(5, 5, 5));
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kLoadGame, -1), 0) << "cleared once restored";

  // "Try again" and "Next night" load the scene again without touching "LoadGame".
  for (int level : {2, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, level);
    CurrentLog().ClearCapture();
    Level again = Play(House);
    EXPECT_EQ(again.g.controller->lifeCount, 3) << "the authored lives, not the saved one";
    EXPECT_EQ(BottleAt(), Vector3(1, 0.5f, 1));
    EXPECT_FALSE(Logged("GameLoaded!"));
  }
}

TEST_F(ContinueOnceTest, ASaveRestoresOnlyIntoTheLevelItNames) {
  struct Case {
    const char* name;
    const char* genTag;
    int selected;
    bool restores, fileStays;
  } cases[] = {
      {"its own level", "<gen level=\"2\">", 2, true, true},
      {"another level", "<gen level=\"2\">", 3, false, true},
      {"a save from before saves named their level", "<gen>", 3, true, true},
      {"a level that is no number", "<gen level=\"two\">", 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(SavePath() + ".bad");
    WriteText(SavePath(), File(c.genTag));
    PlayerPrefs::SetInt(game::keys::kSelectedLevel, c.selected);
    Level level = Continue(House);
    EXPECT_EQ(level.g.controller->lifeCount, c.restores ? 1 : 3);
    EXPECT_EQ(BottleAt(), c.restores ? Vector3(5, 5, 5) : Vector3(1, 0.5f, 1));
    EXPECT_EQ(std::filesystem::exists(SavePath()), c.fileStays) << "another level's save waits for that level";
    EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kLoadGame, -1), 0);
  }
}

TEST_F(ContinueOnceTest, AnObjectShownOnlyAfterTheRestoreTakesItsSavedStateOrStaysUsedUp) {
  struct Case {
    const char* name;
    std::function<void()> beforeSaving;
    bool keyStays;
    Vector3 keyAt;
  } cases[] = {
      {"used up", [this] {
         Find("Key")->SetActive(true);
         engine->Frame();
         Destroy(*Find("Key"));  // as the inventory does with a key that opened its door
       }, false, {}},
      {"never shown before saving", [] {}, true, {2, 0.5f, 2}},
      {"shown, moved and hidden again", [this] {
         Find("Key")->SetActive(true);
         Find("Key")->transform().SetPosition({4, 1, 4});
         Find("Key")->SetActive(false);
       }, true, {4, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level first = Play(House);
    c.beforeSaving();
    engine->Frame();
    first.save->Save();

    Continue(House);
    ASSERT_TRUE(Find("Key")) << "not shown yet, so the restore has not met it";
    Find("Key")->SetActive(true);  // the puzzle, restored in solved order, shows it
    engine->Frame();
    ASSERT_EQ(Find("Key") != nullptr, c.keyStays);
    if (c.keyStays) {
      EXPECT_EQ(Find("Key")->transform().position(), c.keyAt);
    }
  }
}

TEST_F(ContinueOnceTest, AnOlderSaveKeepsAnObjectShownLaterAsAuthored) {
  // Files from before saves named their level list only the objects shown by then.
  WriteText(SavePath(), File("<gen>"));
  Continue(House);
  Find("Key")->SetActive(true);
  engine->Frame();
  ASSERT_TRUE(Find("Key"));
  EXPECT_EQ(Find("Key")->transform().position(), Vector3(2, 0.5f, 2));
}

}  // namespace
}  // namespace save_tests
