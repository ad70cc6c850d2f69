/*
 * Pins down the save file's exact text, which objects are registered for saving, and what becomes
 * of a pose that cannot be stored. Play builds a level, usually with a callback that places
 * objects before the first frame; the tests then call Save or look into objectsToSave, and compare
 * the text on disk and the captured log. Play has already run one frame when it returns, so the
 * objects shown at the start are registered by then. The pose test goes one step further and
 * continues from the file it has just written.
 */
#include "interaction/Door.h"
#include "platform/core/Log.h"
#include "save/SaveFixture.h"

#include <limits>

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

// Adds nothing to the fixture; it only groups these tests under their own suite name.
class SaveFileTest : public SaveTest {};

// Each object type writes different attributes: an item its position and rotation, a door its lock
// state, a switchable only its id. Numbers take the shortest general form, so 1e-7f becomes 1e-07
// and 1e6f becomes 1e+06.
TEST_F(SaveFileTest, TwoItemsADoorASwitchableAndTwoLivesGiveThisExactFile) {
  Level level = Play([](Scene& s, testing_support::Gameplay& g) {
    g.controller->lifeCount = 2;
    Saveable(s, "Bottle", 1, ObjectType::item, {0.1f, 2.0f, -3.5f});
    Saveable(s, "Nappy", 2, ObjectType::item, {1e-7f, 1e6f, 0.0f}).transform().SetEulerAngles({0, 90, 0});
    game::Door& door = Saveable(s, "Door", 3, ObjectType::door).AddComponent<game::Door>();
    door.locked = true;
    door.state = 2;
    door.locksCount = 1;
    // The position is set on purpose although the expected element has only an id: a switchable's
    // pose does not reach the file.
    Saveable(s, "Lamp", 4, ObjectType::switchable, {5, 5, 5});
    // A type value the manager does not know: the object gets no element, only the warning checked
    // below, and the rest of the file is still written.
    Saveable(s, "Odd", 9, ObjectType(6));
  });
  level.save->Save();

  // The engine reads the x angle of these rotations back as -0, and -0 is what is written.
  EXPECT_EQ(ReadText(SavePath()),
            "<gen level=\"0\">\n"
            "  <instance id=\"1\" x=\"0.1\" y=\"2\" z=\"-3.5\" rx=\"-0\" ry=\"0\" rz=\"0\" />\n"
            "  <instance id=\"2\" x=\"1e-07\" y=\"1e+06\" z=\"0\" rx=\"-0\" ry=\"90\" rz=\"0\" />\n"
            "  <instance id=\"3\" locked=\"true\" state=\"2\" locks=\"1\" />\n"
            "  <instance id=\"4\" />\n"
            "  <lifes>2</lifes>\n"
            "</gen>\n");
  EXPECT_TRUE(LoggedContaining("objectType 6 is unknown", LogLevel::Warning));
  // No temporary file may stay beside the finished save.
  EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp"));
}

TEST_F(SaveFileTest, SavingLogsThePathAndLeavesForTheMainMenu) {
  Level level = Play();
  level.save->Save();
  EXPECT_EQ(level.save->path(), folder + "/save.xml");
  EXPECT_TRUE(Logged(folder + "/save.xml"));
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame), 1);
  EXPECT_EQ(PlayerPrefs::GetString(game::keys::kSceneName), "MainMenu");
  EXPECT_TRUE(Find("LoadingPanel")->activeSelf());
  // With nothing registered the file still holds the lives, here the 3 the level starts with.
  EXPECT_EQ(ReadText(SavePath()), "<gen level=\"0\">\n  <lifes>3</lifes>\n</gen>\n");
}

TEST_F(SaveFileTest, ObjectsRegisterWhenFirstShownAndLeaveWhenDestroyed) {
  Level level = Play([](Scene& s, testing_support::Gameplay&) {
    Saveable(s, "A", 1, ObjectType::switchable);
    Saveable(s, "Hidden", 2, ObjectType::switchable).SetActive(false);
    Saveable(s, "B", 3, ObjectType::switchable);
    Saveable(s, "NeverShown", 4, ObjectType::switchable).SetActive(false);
    GameObject& parent = s.CreateObject("Shelf");
    parent.SetActive(false);
    // This object is active itself, but its parent is not, so it counts as shown only once Shelf
    // is activated.
    Saveable(s, "OnShelf", 5, ObjectType::switchable).transform().SetParent(&parent.transform());
  });
  // Reads the live list again at each call and keeps its order, so the comparisons check the order
  // of registration as well as membership.
  auto ids = [&] {
    std::vector<int> out;
    for (auto& o : level.save->objectsToSave) out.push_back(o->objectID);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{1, 3}));

  Find("Hidden")->SetActive(true);
  Find("Shelf")->SetActive(true);
  Find("A")->SetActive(false);
  Find("A")->SetActive(true);  // shown again: still registered once
  // 1 and 3 came with the scene, then 2 and 5 were appended as Hidden and Shelf were activated.
  // Hiding A and showing it again neither moves nor repeats its 1.
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2, 5}));

  Destroy(*Find("B"));
  EXPECT_EQ(ids().size(), 4u) << "removal waits for the end of the frame";
  engine->Frame();
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5}));
  // This one never registered, so destroying it must leave the list as it was.
  Destroy(*Find("NeverShown"));
  engine->Frame();
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5}));

  level.save->Save();
  EXPECT_EQ(ReadText(SavePath()),
            "<gen level=\"0\">\n  <instance id=\"1\" />\n  <instance id=\"2\" />\n  <instance id=\"5\" />\n  <lifes>3</lifes>\n</gen>\n");
}

// Two objects under one id are both restored from the first element with it (see ContinueTest):
// the second one's registration names the mistake, and only that one.
TEST_F(SaveFileTest, AnIdAlreadyRegisteredIsNamedInAnErrorLine) {
  Level level = Play([](Scene& s, testing_support::Gameplay&) {
    Saveable(s, "FirstDoor", 3, ObjectType::door).AddComponent<game::Door>();
    Saveable(s, "Lamp", 4, ObjectType::switchable);
    Saveable(s, "SecondDoor", 3, ObjectType::door).AddComponent<game::Door>();
  });
  EXPECT_TRUE(LoggedContaining("save id 3 of SecondDoor is already FirstDoor's", LogLevel::Error));
  // Three objects but one error: the first holder of id 3 and the lamp with its own id raise none.
  EXPECT_EQ(Errors(), 1);
  // The duplicate is reported, not refused: both doors stay in the list beside the lamp.
  EXPECT_EQ(level.save->objectsToSave.size(), 3u);
}

TEST_F(SaveFileTest, ObjectsShownBeforeTheManagerWakesUpRegisterWithIt) {
  // The baby is built before the controller, so it is shown before the manager's Awake.
  Level level = Play([](Scene& s, testing_support::Gameplay& g) {
    game::ObjectSaveID& id = g.baby->AddComponent<game::ObjectSaveID>();
    id.objectID = 7;
    id.objectType = ObjectType::switchable;
    Saveable(s, "After", 8, ObjectType::switchable);
  });
  // An assertion that stops the test, because the lines below index the list.
  ASSERT_EQ(level.save->objectsToSave.size(), 2u);
  EXPECT_EQ(level.save->objectsToSave[0]->objectID, 7);
  EXPECT_EQ(level.save->objectsToSave[1]->objectID, 8);
}

}  // namespace
// A pose the reader would refuse is never written: the object goes back where it was first
// shown (or, when that too is out, to the nearest place allowed), and the file continues.
TEST_F(SaveFileTest, APoseTheReaderWouldRefuseIsSavedAsOneItTakes) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // Used for both the saving and the continuing run, so the ids, the allowed area and the starting
  // places match.
  auto house = [](Scene& s, testing_support::Gameplay& g) {
    g.controller->GetComponent<game::SaveGameManager>()->houseArea = game::SaveArea{{-10, -10, -10}, {10, 10, 10}};
    Saveable(s, "Fallen", 1, ObjectType::item, {1, 1, 1});
    Saveable(s, "Poisoned", 2, ObjectType::item, {2, 1, 2});
    // x = 50 lies outside the area's limit of 10, so the place where it was first shown cannot
    // serve as the fallback either.
    Saveable(s, "BornOutside", 3, ObjectType::item, {50, 1, 0});
  };
  Level level = Play(house);
  Find("Fallen")->transform().SetPosition({0, -500, 0});
  Find("Poisoned")->transform().SetPosition({nan, 1, inf});
  Find("Poisoned")->transform().SetEulerAngles({0, nan, 0});
  Find("BornOutside")->transform().SetPosition({60, 1, 0});
  level.save->Save();
  const std::string text = ReadText(SavePath());
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_TRUE(LoggedContaining("Fallen: its pose cannot be saved (at 0, -500, 0); saved where it was first shown",
                               LogLevel::Warning));

  // Drops the first run's lines, so that GameLoaded! can only come from the continued one.
  CurrentLog().ClearCapture();
  Continue(house);
  EXPECT_TRUE(Logged("GameLoaded!"));
  EXPECT_EQ(Find("Fallen")->transform().position(), Vector3(1, 1, 1));
  EXPECT_EQ(Find("Poisoned")->transform().position(), Vector3(2, 1, 2));
  // Built at x = 50 and moved to 60, it comes back at the limit of 10 with y and z unchanged. As
  // the scene builds it at 50 again, the 10 must come from the file.
  EXPECT_EQ(Find("BornOutside")->transform().position(), Vector3(10, 1, 0));
}

}  // namespace save_tests
