/*
 * Runs the preference store against a real file on disk: typed reads and writes, reopening, a
 * second connection and a damaged file. Each test works in a directory of its own, which is
 * created before it and removed after it. Whether a value was really saved is checked by opening
 * another store on the same path, not by asking the one that wrote it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

using namespace platform;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("nightsitter-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, so that a test starts
    // without a file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "prefs.sqlite3").string();
    // Silences the console; the lines are still kept in memory, where the damaged-file test reads
    // them.
    CurrentLog().SetConsole(false);
  }
  // Runs after the test body has returned, so the stores declared there are already closed when
  // their file is deleted.
  void TearDown() override { std::filesystem::remove_all(dir); }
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
  // Replaces the string and does not store a number beside it, so the next string read falls back
  // to its default.
  prefs.SetInt("RemoveAds", 1);
  EXPECT_EQ(prefs.GetString("RemoveAds", "false"), "false") << "a string read does not see an int";
  EXPECT_EQ(prefs.GetInt("RemoveAds"), 1);
  // The key holds the int 1, yet a float read gives the default 2.5: types are not converted into
  // each other.
  EXPECT_EQ(prefs.GetFloat("RemoveAds", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetFloat("Sensitivity", 50.0f), 50.0f);
}

TEST_F(PrefsTest, ValuesSurviveReopeningAndDeletesToo) {
  {
    // The inner scope closes this store before the file is opened again.
    PrefStore prefs;
    prefs.Open(path);
    prefs.SetInt("SelectedLevel", 3);
    prefs.SetFloat("Volume", 0.1f);
    // Quotes and a semicolon would break a statement built by joining text, so the value must come
    // back unchanged.
    prefs.SetString("SceneName", "it's \"quoted\"; DROP TABLE prefs;");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }
  PrefStore prefs;
  prefs.Open(path);
  EXPECT_EQ(prefs.GetInt("SelectedLevel"), 3);
  // 0.1 has no exact binary form, so a value rounded on its way to disk would fail this exact
  // comparison.
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f) << "floats read back exactly";
  EXPECT_EQ(prefs.GetString("SceneName"), "it's \"quoted\"; DROP TABLE prefs;");
  EXPECT_FALSE(prefs.HasKey("gone"));
  prefs.DeleteAll();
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
    // The scope ends before the store opens the path, so the words are flushed to disk by then.
    std::ofstream garbage(path, std::ios::binary);
    garbage << "this is not a database, just words on a disk that went wrong";
  }
  // Remembers where the log stands, so the loop below looks just at lines written from here on.
  size_t mark = CurrentLog().Mark();
  PrefStore prefs;
  prefs.Open(path);
  EXPECT_EQ(prefs.GetInt("SelectedLevel", 0), 0);
  prefs.SetInt("SelectedLevel", 1);
  // The bad file is kept beside the new one under an added ".corrupt", not deleted.
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
  bool logged = false;
  for (size_t i = mark; i < CurrentLog().lines().size(); ++i)
    logged |= CurrentLog().lines()[i].level == LogLevel::Error &&
              CurrentLog().lines()[i].text.find("damaged") != std::string::npos;
  EXPECT_TRUE(logged);
  // Shows that the replacement is a working file and not just values held in memory.
  PrefStore reopened;
  reopened.Open(path);
  EXPECT_EQ(reopened.GetInt("SelectedLevel"), 1);
}

}  // namespace
