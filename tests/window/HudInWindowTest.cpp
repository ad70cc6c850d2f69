// The fifth night's closet as a player meets it in the window, walking with the keys and looking
// with the mouse: "Door is Locked!!" goes after 2 s or once the aim leaves the door, and the dial's
// name bar stays up through its turns and reads the number it shows.
#include <sstream>

#include "WindowFixture.h"
#include "app/ScriptRunner.h"
#include "app/WindowCommands.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {

TEST_F(WindowTest, TheLockedNoticePassesAndTheDialReadsItsNumberThroughItsTurns) {
  engine->app().SetQualityLevel(0);
  scenes::RegisterAll(engine->scenes());
  app::RegisterWindowCommands();
  std::ostringstream out, err;
  const std::string locked = OutputPath("closet-locked.png"), turned = OutputPath("dial-turned.png");
  const std::string script = R"S(pref int SelectedLevel 4
pref int TotalLevelsUnlocked 4
pref int 1stTime 1
load Gameplay
run 3.5
walk_to ClosetDoor/Leaf/SideA
look_at ClosetDoor/Leaf/SideA
press Interact
run 0.3
expect_active infoBar true
expect_text infoBarTxt "Door is Locked!!"
screenshot ")S" + locked + R"S("
run 2
expect_active infoBar false
press Interact
run 0.3
expect_active infoBar true
look_at DialUp
expect_active infoBar false
expect_text barTxt "Dial + (shows 0)"
press Interact
run 0.3
expect_active InteractBar true
expect_text barTxt "Dial + (shows 1)"
press Interact
run 0.3
expect_active InteractBar true
expect_text barTxt "Dial + (shows 2)"
screenshot ")S" + turned + R"S("
)S";
  ASSERT_EQ(app::ScriptRunner(*engine).RunText(script, out, err), 0) << err.str();
}

}  // namespace
}  // namespace window_tests
