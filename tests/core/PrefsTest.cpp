/*
 * Checks a preference store kept in an SQLite file: typed reads, persistence, and what happens
 * with files it cannot read or open. Each test has a folder of its own, with `path` naming the
 * database in it. The tests reach that file through the store, through plain SQLite connections
 * and by writing bytes over it. Opening the path with another PrefStore shows what really reached
 * the disk, and a mark taken in the log beforehand limits a search to the lines logged since.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <random>

#include "support/KillRuns.h"

using namespace platform;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("nightsitter-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder's name can recur from one run to the next, and a run that was cut short never
    // reached TearDown, so leftovers are removed before the test starts.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "prefs.sqlite3").string();
    // Several tests provoke errors and warnings on purpose. They stay out of the console but are
    // still kept in lines(), where LoggedSince looks for them.
    CurrentLog().SetConsole(false);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Runs `sql` on the database at `path` through a connection of its own.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  // `mark` is the index of the first line to look at, so messages from earlier steps do not count.
  // Level and text must match on the same line.
  static bool LoggedSince(size_t mark, LogLevel level, const std::string& text) {
    for (size_t i = mark; i < CurrentLog().lines().size(); ++i)
      if (CurrentLog().lines()[i].level == level && CurrentLog().lines()[i].text.find(text) != std::string::npos)
        return true;
    return false;
  }
  std::filesystem::path dir;
  std::string path;
};

TEST_F(PrefsTest, EachKeyHasTheTypeOfItsLastWrite) {
  PrefStore prefs;
  prefs.Open(path);
  EXPECT_FALSE(prefs.HasKey("RemoveAds"));
  EXPECT_EQ(prefs.GetInt("RemoveAds"), 0);
  EXPECT_EQ(prefs.GetString("RemoveAds", "false"), "false");
  prefs.SetString("RemoveAds", "True");
  EXPECT_EQ(prefs.GetInt("RemoveAds"), 0) << "an int read does not see a string";
  EXPECT_EQ(prefs.GetString("RemoveAds", "false"), "True");
  prefs.SetInt("RemoveAds", 1);
  EXPECT_EQ(prefs.GetString("RemoveAds", "false"), "false") << "a string read does not see an int";
  EXPECT_EQ(prefs.GetInt("RemoveAds"), 1);
  // The key holds the int 1, yet a float read gives the caller's default: numbers are not
  // converted between types either.
  EXPECT_EQ(prefs.GetFloat("RemoveAds", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetFloat("Sensitivity", 50.0f), 50.0f);
}

TEST_F(PrefsTest, ValuesSurviveReopeningAndDeletesToo) {
  {
    PrefStore prefs;
    prefs.Open(path);
    prefs.SetInt("SelectedLevel", 3);
    // 0.1 has no exact binary form, so a detour through shortened decimal text could return a
    // neighbouring float. The plain comparison below would catch that.
    prefs.SetFloat("Volume", 0.1f);
    // Quotes and a semicolon would end the statement early if the value were pasted into SQL text
    // instead of being passed as data.
    prefs.SetString("SceneName", "it's \"quoted\"; DROP TABLE prefs;");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }
  // The first store was closed at the end of its block, so these values can only come from the
  // file.
  PrefStore prefs;
  prefs.Open(path);
  EXPECT_EQ(prefs.GetInt("SelectedLevel"), 3);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f) << "floats read back exactly";
  EXPECT_EQ(prefs.GetString("SceneName"), "it's \"quoted\"; DROP TABLE prefs;");
  EXPECT_FALSE(prefs.HasKey("gone"));
  prefs.DeleteAll();
  // Opened while `prefs` is still open, so the deletion has to be in the file already and not wait
  // for the first store to close.
  PrefStore reopened;
  reopened.Open(path);
  EXPECT_FALSE(reopened.HasKey("SelectedLevel"));
}

TEST_F(PrefsTest, WritesAreOnDiskBeforeTheStoreIsClosed) {
  PrefStore writer;
  writer.Open(path);
  writer.SetInt("TotalLevelsUnlocked", 2);
  // A second connection sees the committed write while the first is still open, as a restart
  // after the process was killed would.
  PrefStore reader;
  reader.Open(path);
  EXPECT_EQ(reader.GetInt("TotalLevelsUnlocked"), 2);
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsWithDefaults) {
  {
    // The inner block closes the stream, so the bytes are in the file before the store opens it.
    std::ofstream garbage(path, std::ios::binary);
    garbage << "this is not a database, just words on a disk that went wrong";
  }
  size_t mark = CurrentLog().Mark();
  PrefStore prefs;
  prefs.Open(path);
  EXPECT_EQ(prefs.GetInt("SelectedLevel", 0), 0);
  // Moving the damaged file aside must leave a store that can be written and saved, which the
  // reopening below confirms.
  prefs.SetInt("SelectedLevel", 1);
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
  EXPECT_TRUE(LoggedSince(mark, LogLevel::Error, "damaged"));
  PrefStore reopened;
  reopened.Open(path);
  EXPECT_EQ(reopened.GetInt("SelectedLevel"), 1);
}

// A store written by something else than the game: every row the game could not have written
// is skipped with a warning naming it, and the rest loads.
TEST_F(PrefsTest, RowsTheGameCannotHaveWrittenAreSkippedWithAWarning) {
  // `value` has no declared type, so SQLite keeps each value in the form given and a row can hold
  // text where its type number promises an integer. SQLite also allows NULL in a primary key that
  // is not an integer one. The long key is one byte over the limit, 1e10 is beyond a 32-bit int,
  // and 9e999 overflows to infinity.
  Sql("CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value);"
      "INSERT INTO prefs VALUES ('SelectedLevel', 0, 4), ('Volume', 1, 0.5), ('SceneName', 2, 'Menu');"
      "INSERT INTO prefs VALUES (NULL, 0, 1);"
      "INSERT INTO prefs VALUES ('" + std::string(PrefStore::kMaxKeyBytes + 1, 'k') + "', 0, 1);"
      "INSERT INTO prefs VALUES (X'4b6579', 0, 1);"
      "INSERT INTO prefs VALUES ('TextForInt', 0, 'three'), ('HugeInt', 0, 1e10), ('InfFloat', 1, 9e999),"
      "  ('IntForText', 2, 5), ('UnknownType', 9, 1), ('NoType', NULL, 1);");
  size_t mark = CurrentLog().Mark();
  PrefStore prefs;
  prefs.Open(path);
  EXPECT_TRUE(prefs.persistent());
  EXPECT_EQ(prefs.GetInt("SelectedLevel"), 4);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(prefs.GetString("SceneName"), "Menu");
  for (const char* key : {"TextForInt", "HugeInt", "InfFloat", "IntForText", "UnknownType", "NoType", "Key"})
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  for (const char* why : {"its key is NULL", "bytes long", "its key is not text", "\"TextForInt\" should hold an integer",
                          "\"HugeInt\" should hold an integer", "\"InfFloat\" holds a number out of range",
                          "\"IntForText\" should hold text", "\"UnknownType\" has an unknown type",
                          "\"NoType\" has no type number"})
    EXPECT_TRUE(LoggedSince(mark, LogLevel::Warning, why)) << why;
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt")) << "skipped rows do not make the store damaged";
  prefs.SetInt("SelectedLevel", 5);
  PrefStore reopened;
  reopened.Open(path);
  EXPECT_EQ(reopened.GetInt("SelectedLevel"), 5);
}

// A store another process holds locked, or a folder where the file should be, cannot be opened
// now; that is not damage: the files stay as they are and the game plays on from memory.
TEST_F(PrefsTest, AStoreThatCannotBeOpenedIsLeftAloneAndTheGamePlaysOnFromMemory) {
  {
    // Closed again before the holder connects, so that no connection of this test stands in the
    // way of the exclusive lock.
    PrefStore first;
    first.Open(path);
    first.SetInt("TotalLevelsUnlocked", 3);
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // The update stays uncommitted while the store tries to open the file. There is one row, so it
  // turns TotalLevelsUnlocked from 3 into 4 once COMMIT runs.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 4;",
                         nullptr, nullptr, nullptr), SQLITE_OK);
  size_t mark = CurrentLog().Mark();
  {
    PrefStore locked;
    locked.Open(path);
    EXPECT_FALSE(locked.persistent());
    EXPECT_TRUE(LoggedSince(mark, LogLevel::Error, "preferences: cannot open " + path));
    // "Cannot open" and "damaged" are separate outcomes: taking a lock for damage would move a
    // good database away from under the process using it.
    EXPECT_FALSE(LoggedSince(mark, LogLevel::Error, "damaged"));
    locked.SetInt("SelectedLevel", 2);
    EXPECT_EQ(locked.GetInt("SelectedLevel"), 2) << "changes last for the session";
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
  EXPECT_TRUE(std::filesystem::exists(path + "-wal")) << "the holder's log is kept";
  ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(holder);
  PrefStore after;
  // Reads 4, not 3, only if the failed attempt to open left both the database and the holder's log
  // in place.
  after.Open(path);
  EXPECT_EQ(after.GetInt("TotalLevelsUnlocked"), 4) << "the holder's acknowledged write survives";

  const std::string folder = (dir / "folder.sqlite3").string();
  std::filesystem::create_directory(folder);
  mark = CurrentLog().Mark();
  PrefStore notAFile;
  notAFile.Open(folder);
  EXPECT_FALSE(notAFile.persistent());
  EXPECT_TRUE(LoggedSince(mark, LogLevel::Error, "preferences: cannot open " + folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(std::filesystem::exists(folder + ".corrupt"));
}

TEST_F(PrefsTest, EachDamagedStoreIsKeptAsideUnderItsOwnNumber) {
  // Each round truncates the file left by the previous one and fills it with new garbage. The
  // first copy gets the plain ".corrupt" name and later ones count from 2, so no earlier copy is
  // overwritten.
  for (const char* words : {"first damaged store", "second damaged store", "third damaged store"}) {
    {
      std::ofstream garbage(path, std::ios::binary | std::ios::trunc);
      garbage << words << std::string(600, '#');
    }
    PrefStore prefs;
    prefs.Open(path);
  }
  auto read = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    // The padding begins with the first '#', so reading up to it gives back just the words that
    // tell the three files apart.
    std::getline(in, text, '#');
    return text;
  };
  EXPECT_EQ(read(path + ".corrupt"), "first damaged store");
  EXPECT_EQ(read(path + ".corrupt.2"), "second damaged store");
  EXPECT_EQ(read(path + ".corrupt.3"), "third damaged store");
}

// A child process writes a counter in a loop, acknowledging each write once the store returned,
// and is killed at a random moment: the database is never damaged and no acknowledged write is
// lost.
TEST_F(PrefsTest, KillingTheGameWhileItWritesLosesNoAcknowledgedWrite) {
  const int runs = testing_support::KillRuns(40);
  // A fixed seed gives the same sequence of random numbers each time, though where a kill lands in
  // the writing still depends on timing.
  std::mt19937 random(20270102);
  int last = 0, killedMidway = 0, badFiles = 0, lostWrites = 0;
  for (int run = 0; run < runs; ++run) {
    // The lambda runs in the child, so nothing it changes in memory comes back. The parent learns
    // of progress only through the acknowledgements and the file.
    testing_support::KillOutcome outcome = testing_support::KillWhileWriting(random, 30000, [&](auto acknowledge) {
      PrefStore prefs;
      prefs.Open(path);
      for (int i = 1; i <= 100000; ++i) {
        // Counting goes on from the highest value seen so far: with `last` at 500 a run writes
        // 501, 502 and so on. A smaller value found afterwards therefore means a lost write, not a
        // leftover of an earlier run.
        prefs.SetInt("Counter", last + i);
        // The length runs from 0 to 299 and starts over, so the row keeps changing size between
        // writes.
        prefs.SetString("Note", std::string(size_t(i % 300), 'n'));
        acknowledge(last + i);
      }
    });
    killedMidway += outcome.killedMidway;
    sqlite3* db = nullptr;
    std::string verdict;
    // SQLite checks the file before PrefStore opens it, because the store would move a damaged
    // file aside and put a fresh one in its place. A sound database yields the single row "ok". If
    // the file cannot be opened, the verdict stays empty and counts as damage.
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK)
      sqlite3_exec(db, "PRAGMA integrity_check", [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      }, &verdict, nullptr);
    sqlite3_close(db);
    PrefStore reopened;
    reopened.Open(path);
    bool damaged = verdict != "ok" || std::filesystem::exists(path + ".corrupt") || !reopened.persistent();
    badFiles += damaged;
    EXPECT_FALSE(damaged) << "run " << run << ": " << verdict;
    int counter = reopened.GetInt("Counter");
    lostWrites += counter < outcome.lastAcknowledged;
    // Not an equality: a kill between SetInt and the acknowledgement leaves the counter one ahead
    // of the last acknowledged value, and that is allowed.
    EXPECT_GE(counter, outcome.lastAcknowledged) << "run " << run << ": an acknowledged write was lost";
    last = std::max(last, counter);
  }
  testing_support::PrintKillFigures("preferences", runs, killedMidway, badFiles, lostWrites);
  // With 40 runs at least 21 must be cut off in the middle of writing; otherwise the figures would
  // say little about being killed.
  EXPECT_GT(killedMidway, runs / 2) << "most runs are killed while writing";
  EXPECT_GT(last, 0) << "some writes completed";
}

}  // namespace
