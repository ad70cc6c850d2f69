// The window's script commands.
#include <filesystem>
#include <sstream>

#include "WindowFixture.h"
#include "app/ScriptRunner.h"
#include "app/WindowCommands.h"
#include "tests/fixtures/FixtureRoom.h"
#include "support/EngineFixture.h"

namespace window_tests {
namespace {

// Registers the window's commands before the script runs, so the script can use them. `err` is
// replaced on each call, so a message left by an earlier script cannot satisfy a later check.
int RunScript(platform::Engine& engine, const std::string& script, std::string& err) {
  app::RegisterWindowCommands();
  std::ostringstream out, errors;
  int code = app::ScriptRunner(engine).RunText(script, out, errors);
  err = errors.str();
  return code;
}

TEST_F(WindowTest, ScreenshotCommandWritesThePicture) {
  LoadScene("FixtureRoom", fixtures::BuildFixtureRoom);
  std::string path = OutputPath("script-shot.png");
  // The folder can still hold a picture from an earlier run, which would let the existence check
  // pass without the command writing anything.
  std::filesystem::remove(path);
  std::string err;
  EXPECT_EQ(RunScript(*engine, "quality 0\nrun 0.2\nscreenshot \"" + path + "\"\n", err), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  EXPECT_EQ(engine->app().qualityLevel(), 0);
  // The two failures have different codes: 1 when a well-formed command cannot do its work, here
  // for want of the folder, and 2 when the line itself is refused, as with a level above 3.
  EXPECT_EQ(RunScript(*engine, "screenshot /no/such/folder/shot.png\n", err), 1);
  EXPECT_NE(err.find("line 1: screenshot failed"), std::string::npos) << err;
  EXPECT_EQ(RunScript(*engine, "quality 4\n", err), 2);
  EXPECT_NE(err.find("line 1: malformed: expected a whole number from 0 to 3, got \"4\""), std::string::npos) << err;
}

class HeadlessCommandsTest : public testing_support::EngineTest {};

// The command stands on the second line, so the expected message also proves that script lines are
// counted from 1.
TEST_F(HeadlessCommandsTest, ScreenshotNeedsTheWindow) {
  LoadScene("Empty", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
  std::string err;
  EXPECT_EQ(RunScript(*engine, "run 0.1\nscreenshot shot.png\n", err), 2);
  EXPECT_NE(err.find("line 2: screenshot needs the window"), std::string::npos) << err;
}

}  // namespace
}  // namespace window_tests
