/*
 * Writes save files by hand, continues a small house from them and checks what was restored,
 * reported and left on disk. Most damaged files are one valid text with a single piece replaced,
 * so a failure points at one rule of the loader. The house is authored to differ from that text in
 * every value checked, which tells a restored object from an untouched one. The file must be in
 * place before the house is continued, since continuing is what reads it. A damaged file ends up
 * beside the save under a ".bad" name, while something that is not a regular file stays where it
 * is.
 */
#include "interaction/Door.h"
#include "interaction/Lock.h"
#include "interaction/Puzzle.h"
#include "interaction/TriggerEvents.h"
#include "platform/core/Log.h"
#include "save/SaveFixture.h"
#include "support/TextComparison.h"

#include <sys/stat.h>

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

// Valid for the scene below: moves the bottle, drops the nappy, opens the door, the padlock and
// the trigger, swaps the two puzzle tiles and sets one life. Each damaged case breaks one piece.
const std::string kGood =
    "<gen>\n"
    "  <instance id=\"1\" x=\"9\" y=\"9\" z=\"9\" rx=\"0\" ry=\"0\" rz=\"0\" />\n"
    "  <instance id=\"3\" locked=\"false\" state=\"1\" locks=\"0\" />\n"
    "  <instance id=\"4\" x=\"8\" y=\"8\" z=\"8\" rx=\"0\" ry=\"0\" rz=\"0\" lockState=\"true\" />\n"
    "  <instance id=\"5\" state=\"true\" />\n"
    "  <instance id=\"6\" x=\"7\" y=\"1\" z=\"7\" puzzleID=\"1\" />\n"
    "  <instance id=\"7\" x=\"6\" y=\"1\" z=\"6\" puzzleID=\"0\" />\n"
    "  <lifes>1</lifes>\n"
    "</gen>\n";

// Changes only the first match, so the fragment decides which instance is hit: x="9" is in
// instance 1 and y="8" in instance 4. A fragment that is not found fails the expectation and then
// makes replace throw, so no case can run on the undamaged text unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

class DamagedFileTest : public SaveTest {
 protected:
  // Builds the house with the ids that kGood uses and continues into it. The nappy has id 2, which
  // kGood leaves out, so a successful restore must remove it.
  Level ContinueHouse() {
    return Continue([](Scene& s, testing_support::Gameplay& g) {
      // The limits decide which positions the loader accepts: the 9 in kGood lies inside, the 10.5
      // of a damaged case just outside.
      g.controller->GetComponent<game::SaveGameManager>()->houseArea = game::SaveArea{{-10, -10, -10}, {10, 10, 10}};
      Saveable(s, "Bottle", 1, ObjectType::item, {1, 1, 1});
      Saveable(s, "Nappy", 2, ObjectType::item, {2, 1, 2});
      game::Door& door = Saveable(s, "Door", 3, ObjectType::door).AddComponent<game::Door>();
      door.locked = true;
      // One lock is also the upper limit for the saved count, so the damaged cases use -3 and 2 to
      // miss the range 0..1 on both sides.
      door.locksCount = 1;
      Saveable(s, "Padlock", 4, ObjectType::locks, {4, 1, 4}).AddComponent<game::Lock>();
      Saveable(s, "Trigger", 5, ObjectType::triggerEvent).AddComponent<game::TriggerEvents>();
      game::Puzzle& puzzle = s.CreateObject("Puzzle").AddComponent<game::Puzzle>();
      // The tiles get ids 6 and 7 and start in slots 0 and 1. Two tiles make 0..1 the valid slots,
      // so a saved 2 is beyond the board.
      for (int slot : {0, 1}) {
        game::PuzzleBlock& tile =
            Saveable(s, "Tile" + std::to_string(slot), 6 + slot, ObjectType::puzzle, {6.0f + slot, 1, 6.0f + slot})
                .AddComponent<game::PuzzleBlock>();
        tile.ID = slot;
        tile.puzzle = puzzle;
        // Tile and puzzle must know each other: the tile refers to its puzzle, and the puzzle
        // lists its tiles.
        puzzle.blocks.push_back(tile);
      }
    });
  }
  // The argument is the slot the tile was authored in, which is part of its name; the result is
  // the slot it is in now. After kGood, tile 0 gives 1 and tile 1 gives 0. Like the helpers below,
  // it looks the object up on each call, so it works on the house continued last, but the object
  // must exist.
  int TileSlot(int slot) { return Find("Tile" + std::to_string(slot))->GetComponent<game::PuzzleBlock>()->ID; }
  game::Door& Door() { return *Find("Door")->GetComponent<game::Door>(); }
  game::Lock& Padlock() { return *Find("Padlock")->GetComponent<game::Lock>(); }
  bool Triggered() { return Find("Trigger")->GetComponent<game::TriggerEvents>()->activated; }
};

// The counterpart of the damaged cases: it shows that kGood really changes every value they expect
// to stay as authored. Without it those cases could pass because nothing is ever restored.
TEST_F(DamagedFileTest, AGoodFileRestoresEveryKindAndDropsWhatIsMissing) {
  WriteText(SavePath(), kGood);
  Level level = ContinueHouse();
  EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(9, 9, 9));
  EXPECT_EQ(Find("Nappy"), nullptr);
  EXPECT_FALSE(Door().locked);
  EXPECT_EQ(Door().state, 1);
  // The authored count was 1; the file's locks="0" brings it down.
  EXPECT_EQ(Door().locksCount, 0);
  EXPECT_TRUE(Padlock().isOpen);
  EXPECT_EQ(Padlock().transform().position(), Vector3(8, 8, 8));
  EXPECT_TRUE(Triggered());
  EXPECT_EQ(TileSlot(0), 1);
  EXPECT_EQ(TileSlot(1), 0);
  EXPECT_EQ(level.g.controller->lifeCount, 1);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

// Each case leaves the rest of the file intact, often with valid instances before the damage.
// Since every object must still be as authored, the loader may not keep what it has read up to the
// faulty piece.
TEST_F(DamagedFileTest, ADamagedFileRestoresNothingIsReportedOnceAndKeptAside) {
  struct Case {
    const char* name;
    // The binary case gives its length of 10, because a plain C string would end at the first of
    // its two zero bytes.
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
      // Values that parse but that no save of the game can hold.
      {"huge x", Replaced(kGood, "x=\"9\"", "x=\"3e38\""), "instance 1 stands outside the house: x=\"3e38\""},
      {"infinite x", Replaced(kGood, "x=\"9\"", "x=\"INF\""), "\"x\" of instance 1 is not a finite number: \"INF\""},
      {"NaN y", Replaced(kGood, "y=\"8\"", "y=\"NaN\""), "\"y\" of instance 4 is not a finite number: \"NaN\""},
      {"far out z", Replaced(kGood, "z=\"9\"", "z=\"-1e30\""), "instance 1 stands outside the house"},
      {"just outside the house", Replaced(kGood, "x=\"7\"", "x=\"10.5\""), "instance 6 stands outside the house"},
      {"infinite angle", Replaced(kGood, "rz=\"0\" lockState", "rz=\"-INF\" lockState"), "\"rz\" of instance 4 is not a finite number"},
      {"absurd angle", Replaced(kGood, "ry=\"0\"", "ry=\"1e20\""), "instance 1 has a rotation no game writes"},
      {"no lifes left", Replaced(kGood, "<lifes>1<", "<lifes>0<"), "\"lifes\" is outside 1..3: \"0\""},
      {"too many lifes", Replaced(kGood, "<lifes>1<", "<lifes>4<"), "\"lifes\" is outside 1..3"},
      {"lifes at the integer limit", Replaced(kGood, "<lifes>1<", "<lifes>2147483647<"), "\"lifes\" is outside 1..3"},
      {"negative padlocks", Replaced(kGood, "locks=\"0\"", "locks=\"-3\""), "\"locks\" of instance 3 is outside 0..1: \"-3\""},
      {"more padlocks than the door has", Replaced(kGood, "locks=\"0\"", "locks=\"2\""), "\"locks\" of instance 3 is outside 0..1"},
      {"unknown door state", Replaced(kGood, "state=\"1\"", "state=\"3\""), "\"state\" of instance 3 is outside 0..2"},
      {"tile beyond the board", Replaced(kGood, "puzzleID=\"1\"", "puzzleID=\"2\""), "\"puzzleID\" of instance 6 is outside 0..1"},
      {"two tiles in one slot", Replaced(kGood, "puzzleID=\"1\"", "puzzleID=\"0\""), "two puzzle tiles are in slot 0"},
      {"no instances", "<gen>\n  <lifes>1</lifes>\n</gen>\n", "it holds no objects"},
      {"the door is gone", Replaced(kGood, "  <instance id=\"3\" locked=\"false\" state=\"1\" locks=\"0\" />\n", ""),
       "it lacks the door 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The errors are counted below, so those of the case before must be gone.
    CurrentLog().ClearCapture();
    // A file kept from the case before would push this one to the next free number, and the
    // comparison at the end would read the old text.
    std::filesystem::remove(SavePath() + ".bad");
    WriteText(SavePath(), c.text);

    Level level = ContinueHouse();
    // Runs one frame so that a change or removal that takes effect only after loading would show
    // in the checks.
    engine->Frame();
    EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(1, 1, 1));
    EXPECT_NE(Find("Nappy"), nullptr) << "nothing is destroyed";
    EXPECT_TRUE(Door().locked);
    EXPECT_EQ(Door().state, 0);
    EXPECT_EQ(Door().locksCount, 1);
    EXPECT_FALSE(Padlock().isOpen);
    EXPECT_EQ(Padlock().transform().position(), Vector3(4, 1, 4));
    EXPECT_FALSE(Triggered());
    EXPECT_EQ(TileSlot(0), 0);
    EXPECT_EQ(TileSlot(1), 1);
    // 3 is the authored number of lives; kGood would have set 1.
    EXPECT_EQ(level.g.controller->lifeCount, 3);
    EXPECT_FALSE(Logged("GameLoaded!"));

    // The reason and the name of the kept file must be in the same error line, and there may be
    // only one such line, so a loader that reports each bad value separately fails.
    int saveErrors = 0;
    for (const auto& line : CurrentLog().lines())
      if (line.level == LogLevel::Error && line.text.find("save file") != std::string::npos) {
        ++saveErrors;
        EXPECT_NE(line.text.find(c.problem), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("save.xml.bad"), std::string::npos) << line.text;
      }
    EXPECT_EQ(saveErrors, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "the next start plays as authored without a new error";
    // The kept copy must match what was written, with nothing repaired or cut off.
    EXPECT_TRUE(testing_support::SameText(ReadText(SavePath() + ".bad"), c.text));
  }
}

// Puts something other than a plain file at the save path. The loader has to notice that before
// opening it, or the test would hang instead of failing.
TEST_F(DamagedFileTest, WhatIsNoFileOrCannotBeReadIsReportedAndLeftWhereItIs) {
  struct Case {
    const char* name;
    // An assertion inside one of these functions leaves only that function, not the test.
    std::function<void(const std::string&)> make;
    const char* problem;
  } cases[] = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a regular file"},
      // Opening a FIFO without a writer would wait for ever; reading one with a writer, too.
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
      {"a link to an endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentLog().ClearCapture();
    c.make(SavePath());
    ContinueHouse();
    EXPECT_TRUE(LoggedContaining("The save file could not be read, nothing restored", LogLevel::Error));
    EXPECT_TRUE(LoggedContaining(c.problem, LogLevel::Error));
    EXPECT_FALSE(Logged("GameLoaded!"));
    EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(1, 1, 1));
    // symlink_status looks at the link itself. Following it would report on the device it points
    // to and not show whether the link was left in place.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(SavePath()))) << "left where it is";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(SavePath() + ".bad")));
    // Frees the path for the next case, whose creation would fail on an existing entry. For the
    // link, only the link is removed, not its target.
    std::filesystem::remove_all(SavePath());
  }
}

// Pads the valid text with spaces to one byte over the limit. Blanks after the root element are
// still valid XML, so size is the only reason to refuse this file.
TEST_F(DamagedFileTest, AFileLargerThanAnySaveIsDamaged) {
  std::string huge = kGood;
  huge.resize(game::savefile::kMaxBytes + 1, ' ');
  WriteText(SavePath(), huge);
  ContinueHouse();
  EXPECT_TRUE(LoggedContaining("is larger than", LogLevel::Error));
  EXPECT_EQ(Find("Bottle")->transform().position(), Vector3(1, 1, 1));
  // The whole file is kept, not just the part within the limit.
  EXPECT_EQ(std::filesystem::file_size(SavePath() + ".bad"), huge.size());
}

// Each continue moves the damaged file away, which frees the save path for the next text. The
// first gets plain ".bad" and numbering starts at 2, so no earlier file is overwritten.
TEST_F(DamagedFileTest, EachDamagedFileIsKeptAsideUnderItsOwnNumber) {
  for (const char* text : {"first", "second", "third"}) {
    WriteText(SavePath(), text);
    ContinueHouse();
  }
  EXPECT_EQ(ReadText(SavePath() + ".bad"), "first");
  EXPECT_EQ(ReadText(SavePath() + ".bad.2"), "second");
  EXPECT_EQ(ReadText(SavePath() + ".bad.3"), "third");
  // The message has to give the numbered name, so that the player can find the file just set
  // aside.
  EXPECT_TRUE(LoggedContaining("the file is kept as " + SavePath() + ".bad.3", LogLevel::Error));
}

}  // namespace
}  // namespace save_tests
