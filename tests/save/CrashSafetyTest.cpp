#include <algorithm>
#include <chrono>

#include "save/SaveFixture.h"
#include "support/KillRuns.h"

using namespace platform;
using game::ObjectType;

namespace save_tests {
namespace {

class CrashSafetyTest : public SaveTest {};

// A child process saves in a loop, each save with one more life than the one before, and is
// killed at a random moment; the file must then be exactly one of the complete saves, never one
// older than the last save the child saw complete.
TEST_F(CrashSafetyTest, KillingTheGameWhileItSavesNeverLeavesATruncatedFile) {
  constexpr int kObjects = 2000, kSavesPerRun = 200;
  const int runs = testing_support::KillRuns(60);
  Level level = Play([](Scene& s, testing_support::Gameplay&) {
    for (int i = 0; i < kObjects; ++i)
      Saveable(s, "Item" + std::to_string(i), i, ObjectType::item, {i * 0.1f, 1.5f, -i * 0.25f});
  });
  level.g.controller->lifeCount = 0;
  auto started = std::chrono::steady_clock::now();
  level.save->Save();
  // Kills land within a few saves' time, so a slow or loaded machine still sees saves complete.
  auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const int killWindowUs = int(std::max<int64_t>(20000, 5 * oneSave.count()));
  const std::string first = ReadText(SavePath());
  const std::string body = first.substr(0, first.find("  <lifes>"));
  ASSERT_GT(body.size(), 100000u);

  std::mt19937 random(20240601);
  int lastLifes = 0, killedMidway = 0, badFiles = 0, lostWrites = 0;
  for (int run = 0; run < runs; ++run) {
    testing_support::KillOutcome outcome = testing_support::KillWhileWriting(random, killWindowUs, [&](auto acknowledge) {
      for (int i = 1; i <= kSavesPerRun; ++i) {
        level.g.controller->lifeCount = lastLifes + i;
        level.save->Save();
        acknowledge(lastLifes + i);
      }
    });
    killedMidway += outcome.killedMidway;

    const std::string text = ReadText(SavePath());
    std::string tail = text.substr(std::min(body.size(), text.size()));
    int lifes = -1;
    bool whole = text.compare(0, body.size(), body) == 0 && sscanf(tail.c_str(), "  <lifes>%d</lifes>\n", &lifes) == 1 &&
                 tail == "  <lifes>" + std::to_string(lifes) + "</lifes>\n</gen>\n";
    badFiles += !whole;
    EXPECT_TRUE(whole) << "run " << run << ": " << tail;
    if (!whole) continue;
    lostWrites += lifes < outcome.lastAcknowledged;
    EXPECT_GE(lifes, outcome.lastAcknowledged) << "run " << run << ": a completed save was lost";
    EXPECT_GE(lifes, lastLifes) << "run " << run << ": an older save came back";
    lastLifes = lifes;
  }
  testing_support::PrintKillFigures("saves", runs, killedMidway, badFiles, lostWrites);
  EXPECT_GT(killedMidway, runs / 2) << "most runs are killed before their last save";
  EXPECT_GT(lastLifes, 0) << "some saves completed";
}

}  // namespace
}  // namespace save_tests
