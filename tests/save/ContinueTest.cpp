/*
 * Saves a running level and starts the same scene again, or starts it from a hand-written save
 * file, and checks what is carried over. Play builds the scene, Save writes the file, and Continue
 * sets the LoadGame key before building the scene anew. Saved entries meet objects through their
 * numeric IDs, so both runs have to author the same ones. An object without an entry is destroyed
 * on continuing, and task progress starts over. Objects are looked up by name again after the
 * second start, because pointers from the first scene no longer apply.
 */
#include "interaction/Puzzle.h"
#include "platform/core/Log.h"
#include "save/SaveFixture.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

class ContinueTest : public SaveTest {
 protected:
  // The same authored scene for the saving and the continuing run.
  static void House(Scene& s, testing_support::Gameplay&) {
    // The IDs 1 to 4 link these objects to their entries in the file; the names serve only the
    // lookups in the tests.
    Saveable(s, "Bottle", 1, ObjectType::item, {1, 0.5f, 1});
    Saveable(s, "Nappy", 2, ObjectType::item, {2, 0.5f, 2});
    Saveable(s, "Lamp", 3, ObjectType::switchable, {3, 1, 3});
    // Authored as 0 and changed to 3 before saving, so a 3 in the second run can only come from
    // the file.
    Saveable(s, "Tile", 4, ObjectType::puzzle, {4, 1, 4}).AddComponent<game::PuzzleBlock>().ID = 0;
  }
  bool Alive(const std::string& name) { return Find(name) != nullptr; }
};

TEST_F(ContinueTest, ContinuingRestoresObjectsAndLivesButStartsAtTheFirstTask) {
  Level first = Play(House);
  Find("Bottle")->transform().SetPositionAndRotation({0.1f, 0.7f, -2.3f}, Quaternion::Euler(10, 250, 5));
  Find("Tile")->transform().SetPositionAndRotation({4.3f, 1, 4.1f}, Quaternion::Euler(0, 45, 0));
  Find("Tile")->GetComponent<game::PuzzleBlock>()->ID = 3;
  // New games begin with 3 lives, so 2 is recognisable as a restored value.
  first.g.controller->lifeCount = 2;
  first.g.controller->currentState = game::TaskState::feed;
  first.g.controller->TaskCheck();
  // Checks that the first run really moved on from task 0. Otherwise the 0 expected after
  // continuing would prove nothing.
  ASSERT_EQ(first.g.controller->currentTask, 1);
  first.save->Save();

  // Drops the first run's lines, so the messages checked below belong to the second start.
  CurrentLog().ClearCapture();
  Level second = Continue(House);
  EXPECT_TRUE(Logged("GameLoaded!"));
  EXPECT_TRUE(Logged("2")) << "the restored lives are logged";
  EXPECT_EQ(second.g.controller->lifeCount, 2);
  EXPECT_EQ(second.g.controller->currentTask, 0);
  EXPECT_EQ(second.g.controller->Discription->text, "task feed");

  Transform& bottle = Find("Bottle")->transform();
  EXPECT_EQ(bottle.position(), Vector3(0.1f, 0.7f, -2.3f)) << "positions read back exactly";
  // The rotation is stored as Euler angles and turned back into a quaternion, which costs some
  // precision, so it gets a small tolerance where the position is compared exactly.
  EXPECT_LT(Quaternion::Angle(bottle.rotation(), Quaternion::Euler(10, 250, 5)), 0.01f);
  Transform& tile = Find("Tile")->transform();
  EXPECT_EQ(tile.position(), Vector3(4.3f, 1, 4.1f));
  EXPECT_EQ(tile.rotation(), Quaternion::identity()) << "a puzzle tile's rotation is not restored";
  EXPECT_EQ(Find("Tile")->GetComponent<game::PuzzleBlock>()->ID, 3);
  EXPECT_EQ(Find("Nappy")->transform().position(), Vector3(2, 0.5f, 2));
  EXPECT_EQ(Find("Lamp")->transform().position(), Vector3(3, 1, 3)) << "a switchable is only kept";
  EXPECT_FALSE(LoggedContaining("save", LogLevel::Error));
}

TEST_F(ContinueTest, AnItemUsedUpBeforeSavingIsDestroyedOnContinue) {
  Level first = Play(House);
  Destroy(*Find("Bottle"));  // as the inventory does with a used-up item
  // The bottle leaves the list of objects to save only when the frame ends. Saving before that
  // would still write its entry.
  engine->Frame();
  first.save->Save();

  Level second = Continue(House);
  EXPECT_FALSE(Alive("Bottle"));
  EXPECT_TRUE(Alive("Nappy"));
  EXPECT_TRUE(Alive("Lamp"));
  EXPECT_TRUE(Alive("Tile"));
  // Four authored objects less the bottle: the destroyed one must also leave the second run's
  // list.
  EXPECT_EQ(second.save->objectsToSave.size(), 3u);
}

TEST_F(ContinueTest, TheFirstInstanceWithAnIdWinsForEveryObjectCarryingIt) {
  // The item element has a usable ID and position, so its element name is the only reason to
  // ignore it. The two instances with ID 5 disagree on the position, which shows that the first
  // one, (1, 2, 3), is taken for both twins.
  WriteText(SavePath(),
            "<gen>\n"
            "  <item id=\"6\" x=\"9\" y=\"9\" z=\"9\" rx=\"0\" ry=\"0\" rz=\"0\" />\n"
            "  <instance id=\"5\" x=\"1\" y=\"2\" z=\"3\" rx=\"0\" ry=\"0\" rz=\"0\" />\n"
            "  <instance id=\"5\" x=\"7\" y=\"7\" z=\"7\" rx=\"0\" ry=\"0\" rz=\"0\" />\n"
            "  <lifes>1</lifes>\n"
            "</gen>\n");
  Continue([](Scene& s, testing_support::Gameplay&) {
    Saveable(s, "Twin1", 5, ObjectType::item);
    Saveable(s, "Twin2", 5, ObjectType::item);
    Saveable(s, "OnlyInAnotherElement", 6, ObjectType::item);
  });
  EXPECT_EQ(Find("Twin1")->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(Find("Twin2")->transform().position(), Vector3(1, 2, 3));
  // Gives a pending destruction a frame to take effect before the lookup.
  engine->Frame();
  EXPECT_FALSE(Alive("OnlyInAnotherElement")) << "elements not named instance are skipped";
}

TEST_F(ContinueTest, TheSceneStartRestoresOnlyWhenLoadGameIsOneAndTheFileExists) {
  const std::string file = "<gen>\n  <instance id=\"1\" x=\"5\" y=\"5\" z=\"5\" rx=\"0\" ry=\"0\" rz=\"0\" />\n  <lifes>1</lifes>\n</gen>\n";
  struct Case {
    const char* name;
    int loadGame;  // -1: key absent
    bool file, restores;
  } cases[] = {{"no LoadGame", -1, true, false}, {"LoadGame 0", 0, true, false}, {"LoadGame 2", 2, true, false},
               {"no file", 1, false, false},     {"continue", 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentLog().ClearCapture();
    // Preferences and the save file outlive a scene, so each case clears both and then sets up
    // only what it asks for.
    PlayerPrefs::DeleteKey(game::keys::kLoadGame);
    if (c.loadGame >= 0) PlayerPrefs::SetInt(game::keys::kLoadGame, c.loadGame);
    std::filesystem::remove(SavePath());
    if (c.file) WriteText(SavePath(), file);
    Level level = Play([](Scene& s, testing_support::Gameplay&) { Saveable(s, "Bottle", 1, ObjectType::item, {1, 1, 1}); });
    // The scene says (1, 1, 1) and the file says (5, 5, 5), so the position alone tells which of
    // the two was used; the lives, 3 or 1, do the same below.
    EXPECT_EQ(Find("Bottle")->transform().position(), c.restores ? Vector3(5, 5, 5) : Vector3(1, 1, 1));
    EXPECT_EQ(level.g.controller->lifeCount, c.restores ? 1 : 3);
    EXPECT_EQ(Logged("GameLoaded!"), c.restores);
    EXPECT_FALSE(Logged("Save file not found!")) << "no message when there is simply no save";
  }
}

TEST_F(ContinueTest, LoadWithoutAFileSaysSoAndRestoresNothing) {
  Level level = Play(House);
  // Called directly, Load returns false and logs the missing file, whereas the scene start in the
  // test above has to stay quiet about it.
  EXPECT_FALSE(level.save->Load());
  EXPECT_TRUE(Logged("Save file not found!"));
  engine->Frame();
  // A failed load must not be taken for a file with no entries, which would destroy all four
  // objects.
  EXPECT_EQ(level.save->objectsToSave.size(), 4u);
  EXPECT_EQ(level.g.controller->lifeCount, 3);
}

}  // namespace
}  // namespace save_tests
