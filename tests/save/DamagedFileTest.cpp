/*
 * Starts a scene from one valid save file and from many variants with a single piece broken. A
 * valid file changes every kind of object and stays where it is. A damaged one must change nothing
 * at all, log one error and be moved to a name ending in .bad. Something that cannot be read as a
 * file is reported but not moved. Each case writes the file, continues the scene and compares the
 * objects with their authored values, which differ from those in the file so that a partial
 * restore shows.
 */
#include "interaction/Door.h"
#include "interaction/Lock.h"
#include "interaction/TriggerEvents.h"
#include "platform/core/Log.h"
#include "save/SaveFixture.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

// Valid for the scene below: moves the bottle, drops the nappy, opens the door, the padlock and
// the trigger, and sets one life. Each damaged case breaks one piece of it.
const std::string kGood =
    "<gen>\n"
    "  <instance id=\"1\" x=\"9\" y=\"9\" z=\"9\" rx=\"0\" ry=\"0\" rz=\"0\" />\n"
    "  <instance id=\"3\" locked=\"false\" state=\"1\" locks=\"0\" />\n"
    "  <instance id=\"4\" x=\"8\" y=\"8\" z=\"8\" rx=\"0\" ry=\"0\" rz=\"0\" lockState=\"true\" />\n"
    "  <instance id=\"5\" state=\"true\" />\n"
    "  <lifes>1</lifes>\n"
    "</gen>\n";

// Changes only the first match, and the cases depend on that: the rz text followed by the closing
// slash first occurs in instance 1, which is the number the expected message names. A piece that
// is not found fails the test, so a case cannot go on with an undamaged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

class DamagedFileTest : public SaveTest {
 protected:
  Level ContinueHouse() {
    return Continue([](Scene& s, testing_support::Gameplay&) {
      // Authored at (1, 1, 1), while the valid file says (9, 9, 9).
      Saveable(s, "Bottle", 1, ObjectType::item, {1, 1, 1});
      // No entry in the valid file carries ID 2, so this object shows whether missing ones are
      // destroyed.
      Saveable(s, "Nappy", 2, ObjectType::item, {2, 1, 2});
      game::Door& door = Saveable(s, "Door", 3, ObjectType::door).AddComponent<game::Door>();
      // Locked and with one lock to open; the valid file reverses both and also opens the door.
      door.locked = true;
      door.locksCount = 1;
      Saveable(s, "Padlock", 4, ObjectType::locks, {4, 1, 4}).AddComponent<game::Lock>();
      Saveable(s, "Trigger", 5, ObjectType::triggerEvent).AddComponent<game::TriggerEvents>();
    });
  }
  // These helpers search the current scene on each call, since every continued start builds new
  // objects and a kept reference would point into an old scene.
  game::Door& Door() { return *Find("Door")->GetComponent<game::Door>(); }
  game::Lock& Padlock() { return *Find("Padlock")->GetComponent<game::Lock>(); }
  bool Triggered() { return Find("Trigger")->GetComponent<game::TriggerEvents>()->activated; }
};

TEST_F(DamagedFileTest, AGoodFileRestoresEveryKindAndDropsWhatIsMissing) {
  WriteText(SavePath(), kGood);
  Level level = ContinueHouse();
  EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(9, 9, 9));
  EXPECT_EQ(Find("Nappy"), nullptr);
  EXPECT_FALSE(Door().locked);
  EXPECT_EQ(Door().state, 1);
  EXPECT_EQ(Door().locksCount, 0);
  EXPECT_TRUE(Padlock().isOpen);
  EXPECT_EQ(Padlock().transform().position(), Vector3(8, 8, 8));
  EXPECT_TRUE(Triggered());
  EXPECT_EQ(level.g.controller->lifeCount, 1);
  // Only a damaged file is moved aside; a good one can be continued from again.
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(DamagedFileTest, ADamagedFileRestoresNothingIsReportedOnceAndKeptAside) {
  // Most cases break a late or inner piece and leave the bottle's entry intact. With the bad ID,
  // for example, instances 1, 3 and 4 are still valid, so restoring while reading would already
  // have moved the bottle. The binary case passes its length of 10, because a string made from the
  // literal alone would end at the first zero byte.
  struct Case {
    const char* name;
    std::string text;
    const char* problem;  // part of the error line
  } cases[] = {
      {"empty", "", "not XML"},
      {"plain text", "hello", "not XML"},
      {"cut off", kGood.substr(0, kGood.size() / 2), "not XML"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not XML"},
      {"foreign root", Replaced(Replaced(kGood, "<gen>", "<save>"), "</gen>", "</save>"), "root element is \"save\""},
      {"no lifes", Replaced(kGood, "  <lifes>1</lifes>\n", ""), "\"lifes\" is missing"},
      {"lifes not a number", Replaced(kGood, "<lifes>1<", "<lifes>one<"), "\"lifes\" is not an integer: \"one\""},
      {"lifes partly a number", Replaced(kGood, "<lifes>1<", "<lifes>1x<"), "\"lifes\" is not an integer"},
      {"instance without id", Replaced(kGood, "<instance id=\"5\"", "<instance"), "an instance lacks \"id\""},
      {"bad id", Replaced(kGood, "id=\"5\"", "id=\"5a\""), "\"id\" of an instance is not an integer: \"5a\""},
      {"item lacks rz", Replaced(kGood, " rz=\"0\" />", " />"), "instance 1 lacks \"rz\""},
      {"door lacks locks", Replaced(kGood, " locks=\"0\"", ""), "instance 3 lacks \"locks\""},
      {"padlock lacks lockState", Replaced(kGood, " lockState=\"true\"", ""), "instance 4 lacks \"lockState\""},
      {"trigger lacks state", Replaced(kGood, "id=\"5\" state=\"true\"", "id=\"5\""), "instance 5 lacks \"state\""},
      {"comma decimal", Replaced(kGood, "x=\"8\"", "x=\"8,5\""), "\"x\" of instance 4 is not a number: \"8,5\""},
      {"number with junk", Replaced(kGood, "state=\"1\"", "state=\"1.0\""), "\"state\" of instance 3 is not an integer"},
      {"word for a bool", Replaced(kGood, "lockState=\"true\"", "lockState=\"yes\""), "is not true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentLog().ClearCapture();
    // Removes the copy kept by the previous case, so the one compared at the end must come from
    // this case.
    std::filesystem::remove(SavePath() + ".bad");
    WriteText(SavePath(), c.text);

    Level level = ContinueHouse();
    // Any destruction wrongly requested during the restore would take effect by the end of this
    // frame and show in the checks.
    engine->Frame();
    EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(1, 1, 1));
    EXPECT_NE(Find("Nappy"), nullptr) << "nothing is destroyed";
    EXPECT_TRUE(Door().locked);
    // The state was not set in the builder, so 0 is the door's initial value; the valid file would
    // make it 1.
    EXPECT_EQ(Door().state, 0);
    EXPECT_EQ(Door().locksCount, 1);
    EXPECT_FALSE(Padlock().isOpen);
    EXPECT_EQ(Padlock().transform().position(), Vector3(4, 1, 4));
    EXPECT_FALSE(Triggered());
    EXPECT_EQ(level.g.controller->lifeCount, 3);
    EXPECT_FALSE(Logged("GameLoaded!"));

    int saveErrors = 0;
    // Counts only errors that mention the save file, so unrelated errors do not disturb the count.
    // Each one counted has to name both the problem and the place where the file was kept.
    for (const auto& line : CurrentLog().lines())
      if (line.level == LogLevel::Error && line.text.find("save file") != std::string::npos) {
        ++saveErrors;
        EXPECT_NE(line.text.find(c.problem), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("save.xml.bad"), std::string::npos) << line.text;
      }
    EXPECT_EQ(saveErrors, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "the next start plays as authored without a new error";
    // Text is written and read in binary mode, so even the line endings and zero bytes of the
    // binary case must survive the move unchanged.
    EXPECT_EQ(ReadText(SavePath() + ".bad"), c.text);
  }
}

TEST_F(DamagedFileTest, AnUnreadableFileIsReportedAndLeftWhereItIs) {
  // A folder in place of the file exists but cannot be read as one, and this holds whatever user
  // runs the tests.
  std::filesystem::create_directory(SavePath());
  ContinueHouse();
  EXPECT_TRUE(LoggedContaining("The save file could not be read", LogLevel::Error));
  EXPECT_FALSE(Logged("GameLoaded!"));
  EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(1, 1, 1));
  // There is no content to judge as damaged here, so the thing is neither moved nor removed.
  EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
  EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bad"));
}

}  // namespace
}  // namespace save_tests
