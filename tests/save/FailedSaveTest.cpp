/*
 * Blocks the write in several ways and checks that a failed save leaves the previous file, the
 * preferences and the running level as they were. The obstacles sit at the temporary path, the
 * save path plus .tmp, where the new file is written before it takes the old one's place. The
 * player is told through the info bar, which has to win against a component that clears it in
 * every frame. Once the obstacle is gone, the same manager has to save normally.
 */
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "save/SaveFixture.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

// Hides the info bar in every frame, as the interaction ray does when it points at nothing.
class InfoBarClearer : public Component {
 public:
  // Assigned while the scene is built, since Update uses it from the first frame on.
  Ref<game::GameControll> controller;
  void Update() override {
    controller->infoBar->SetActive(false);
    controller->infoBarTxt->text = "";
  }
};

class FailedSaveTest : public SaveTest {
 protected:
  void ExpectStayedInTheLevel(Level& level) {
    EXPECT_TRUE(LoggedContaining("The game could not be saved", LogLevel::Error));
    // A successful save logs its path, so that line must not appear.
    EXPECT_FALSE(Logged(SavePath()));
    // The fallback of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame, -1), -1) << "not marked as saved";
    EXPECT_FALSE(Find("LoadingPanel")->activeSelf()) << "does not leave for the menu";
    EXPECT_TRUE(Find("infoBar")->activeSelf());
    EXPECT_EQ(level.g.controller->infoBarTxt->text, game::SaveGameManager::kSaveFailedText);
  }
};

// Tests may run as root, where a read-only folder does not stop a write; these obstacles do.
TEST_F(FailedSaveTest, AFailedWriteKeepsTheOldSaveAndStaysInTheLevel) {
  // The two obstacles fail at different moments. A folder at the temporary path prevents the file
  // from being opened at all, while a link to /dev/full opens normally and then refuses the data
  // as if the disk had no room.
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> block;
  } cases[] = {
      {"a folder where the temp file goes", [](const std::string& save) { std::filesystem::create_directory(save + ".tmp"); }},
      {"disk full", [](const std::string& save) { std::filesystem::create_symlink("/dev/full", save + ".tmp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentLog().ClearCapture();
    // The obstacle left by an earlier case may be a folder or a link; for a link, only the link
    // itself is removed and not its target.
    std::filesystem::remove_all(SavePath() + ".tmp");
    const std::string old = "<gen>\n  <lifes>1</lifes>\n</gen>\n";
    WriteText(SavePath(), old);
    c.block(SavePath());

    Level level = Play([](Scene& s, testing_support::Gameplay&) { Saveable(s, "Bottle", 1, ObjectType::item); });
    level.save->Save();
    EXPECT_EQ(ReadText(SavePath()), old);
    ExpectStayedInTheLevel(level);
  }
  // Only the last case makes a link, so this checks the cleanup after a write that had already
  // begun.
  EXPECT_FALSE(std::filesystem::is_symlink(SavePath() + ".tmp")) << "a half-written temp file is removed";
}

TEST_F(FailedSaveTest, AMissingDataFolderFailsTheSameWay) {
  // A plain file stands where a parent folder is needed, so the data folder below it cannot be
  // created, not even by root.
  WriteText(folder + "/file", "");
  engine->app().paths.persistentData = folder + "/file/data";
  Level level = Play();
  level.save->Save();
  ExpectStayedInTheLevel(level);
  EXPECT_TRUE(LoggedContaining("cannot create " + folder + "/file/data/save.xml.tmp", LogLevel::Error));
}

TEST_F(FailedSaveTest, TheMessageOutlastsTheRayForAFewSecondsEvenWhenPausedAndASecondTryWorks) {
  std::filesystem::create_directory(SavePath() + ".tmp");
  Level level = Play([](Scene& s, testing_support::Gameplay& g) {
    s.CreateObject("Ray").AddComponent<InfoBarClearer>().controller = g.controller;
  });
  level.g.controller->PauseGame();
  // With the time scale at 0, a timer that runs on scaled time would never end, and the message
  // would stay for good.
  ASSERT_EQ(Time::timeScale(), 0.0f);
  level.save->Save();
  engine->RunSeconds(2.5);
  // The clearer hides the bar in each of these frames, so the manager has to keep showing it
  // again, later in the frame. Visible after 2.5 seconds and hidden after 3.5 puts the end of the
  // message between the two.
  EXPECT_TRUE(Find("infoBar")->activeSelf());
  EXPECT_EQ(level.g.controller->infoBarTxt->text, game::SaveGameManager::kSaveFailedText);
  engine->RunSeconds(1.0);
  EXPECT_FALSE(Find("infoBar")->activeSelf());

  // Clears the way without rebuilding the scene, so the earlier failure must not keep this manager
  // from saving.
  std::filesystem::remove(SavePath() + ".tmp");
  level.save->Save();
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_TRUE(Find("LoadingPanel")->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(game::keys::kHasSaveGame), 1);
}

}  // namespace
}  // namespace save_tests
