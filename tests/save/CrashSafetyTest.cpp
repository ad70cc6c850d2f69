/*
 * Repeatedly forks the test process, lets the child save over and over, and kills it after a
 * random delay. The parent then reads the file that is left and compares it with a complete save.
 * Since no object moves, saves differ only in the number of lives, which therefore tells which
 * save survived. The highest number seen so far carries over from run to run and must not go down.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "save/SaveFixture.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

class CrashSafetyTest : public SaveTest {};

// A child process saves in a loop, each save with one more life than the one before, and is
// killed at a random moment; the file must then be exactly one of the complete saves.
TEST_F(CrashSafetyTest, KillingTheGameWhileItSavesNeverLeavesATruncatedFile) {
  constexpr int kObjects = 2000, kSavesPerRun = 200, kRuns = 60;
  Level level = Play([](Scene& s, testing_support::Gameplay&) {
    for (int i = 0; i < kObjects; ++i)
      Saveable(s, "Item" + std::to_string(i), i, ObjectType::item, {i * 0.1f, 1.5f, -i * 0.25f});
  });
  level.g.controller->lifeCount = 0;
  level.save->Save();
  const std::string first = ReadText(SavePath());
  // The part that is the same in every save; only the lives and the closing tag follow it.
  const std::string body = first.substr(0, first.find("  <lifes>"));
  ASSERT_GT(body.size(), 100000u);

  // The fixed seed repeats the same delays, though the point where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20240601);
  int lastLifes = 0, killedMidway = 0;
  for (int run = 0; run < kRuns; ++run) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1; i <= kSavesPerRun; ++i) {
        // The child works on its own copy of the memory, so the parent's count stays put. If the
        // last file held 37, this child writes 38, 39 and so on.
        level.g.controller->lifeCount = lastLifes + i;
        level.save->Save();
      }
      // Leaves without running destructors or exit handlers; the fixture's destructor would delete
      // the folder the parent still needs.
      _exit(0);
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Adds 1 for a child ended by the signal and 0 for one that had finished all its saves.
    killedMidway += WIFSIGNALED(status);

    const std::string text = ReadText(SavePath());
    ASSERT_EQ(text.substr(0, body.size()), body) << "run " << run;
    std::string tail = text.substr(body.size());
    int lifes = -1;
    ASSERT_EQ(sscanf(tail.c_str(), "  <lifes>%d</lifes>\n", &lifes), 1) << "run " << run << ": " << tail;
    // sscanf succeeds even when the text stops right after the number, so the whole tail is
    // rebuilt and compared.
    ASSERT_EQ(tail, "  <lifes>" + std::to_string(lifes) + "</lifes>\n</gen>\n") << "run " << run;
    // Equal is allowed, because a child killed before its first save completes leaves the earlier
    // file in place.
    ASSERT_GE(lifes, lastLifes) << "run " << run << ": an older save came back";
    lastLifes = lifes;
  }
  EXPECT_GT(killedMidway, kRuns / 2) << "most runs are killed before their last save";
  EXPECT_GT(lastLifes, 0) << "some saves completed";
}

}  // namespace
}  // namespace save_tests
