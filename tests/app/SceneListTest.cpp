// What each program registers: the shipped binary only the game's scenes, the test host the
// game's and then the fixtures tests load by name.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/fixtures/FixtureScenes.h"

namespace {

// The code stays -1 when the program could not be started, and is set to -1 when it did not exit
// normally, so neither can be mistaken for a real exit code.
struct ProgramRun {
  int code = -1;
  std::string out;
};

ProgramRun Start(const std::string& binary, const std::string& args) {
  ProgramRun run;
  // Error output is dropped, which keeps stray warnings out of text that is compared whole.
  std::string command = binary + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  // Output is read to its end before this, since closing early could break the program's writes.
  // The result is a wait status, and the exit code has to be taken out of it.
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// One name per line in list order, the form --scenes prints, so a changed order fails as well.
std::string Lines(const std::vector<scenes::NamedScene>& list) {
  std::string text;
  for (const scenes::NamedScene& scene : list) text += scene.name + "\n";
  return text;
}

TEST(SceneList, TheShippedBinaryListsOnlyTheGamesScenes) {
  ProgramRun run = Start(NIGHTSITTER_BINARY, "--scenes");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "Start\nMainMenu\nGameplay\n");
  EXPECT_NE(Start(NIGHTSITTER_BINARY, "--help").out.find("--scenes"), std::string::npos);
}

TEST(SceneList, TheShippedBinaryRefusesAFixtureScene) {
  for (const scenes::NamedScene& fixture : fixtures::FixtureScenes()) {
    ProgramRun run = Start(NIGHTSITTER_BINARY, "--headless --seconds 0 --scene " + fixture.name + " --data-dir " +
                                            ::testing::TempDir() + "scene-list");
    // Asking for exactly 2 keeps a crash, which gives -1, from passing as a refusal.
    EXPECT_EQ(run.code, 2) << fixture.name;
  }
}

TEST(SceneList, TheTestHostListsTheGamesScenesFirstThenTheFixtures) {
  ProgramRun run = Start(NIGHTSITTER_TEST_HOST, "--scenes");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "Start\nMainMenu\nGameplay\n" + Lines(fixtures::FixtureScenes()));
}

}  // namespace
