// Frame loop, routines and preference writes of the core runtime.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// Turns off stored preferences and both logs, to keep disk and console writes out of the timings.
EngineOptions QuietOptions() {
  EngineOptions options;
  options.persistentPrefs = false;
  options.fileLog = false;
  options.consoleLog = false;
  return options;
}

struct Idle : Component {
  void Update() override {}
};

struct Waiter : Component {
  // Waits a random-looking share of a second, over and over, so every frame resumes some.
  Routine Loop(double period) {
    // The one caller passes 1/60 s, about one frame, so each routine comes due again almost at
    // once.
    for (;;) co_await WaitSeconds(period);
  }
  void Start() override { StartRoutine(Loop(1.0 / 60.0)); }
};

template <class C>
void LoadObjects(Engine& engine, int count) {
  engine.scenes().Register("Bench", [count](Scene& s) {
    // fmt, not "o" + std::to_string(i): g++ 12 warns falsely on a literal plus a temporary at -O3.
    for (int i = 0; i < count; ++i) s.CreateObject(fmt::format("o{}", i)).AddComponent<C>();
  });
  engine.scenes().LoadScene("Bench");
  engine.Frame();
  engine.Frame();  // Starts
}

void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
  Engine engine(QuietOptions());
  LoadObjects<Idle>(engine, 10000);
  for (auto _ : state) engine.Frame();
  state.counters["objects"] = 10000;
}
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMillisecond);

void BM_FrameResuming10000Waits(benchmark::State& state) {
  Engine engine(QuietOptions());
  LoadObjects<Waiter>(engine, 10000);
  for (auto _ : state) engine.Frame();
  state.counters["routines"] = double(engine.scheduler().RoutineCount());
}
BENCHMARK(BM_FrameResuming10000Waits)->Unit(benchmark::kMillisecond);

// Leaving a scene of 10,000 root objects, each with a child, for an empty one.
void BM_UnloadOf10000Roots(benchmark::State& state) {
  Engine engine(QuietOptions());
  engine.scenes().Register("Bench", [](Scene& s) {
    for (int i = 0; i < 10000; ++i) s.CreateObject("c", s.CreateObject(fmt::format("o{}", i))).AddComponent<Idle>();
  });
  engine.scenes().Register("Empty", [](Scene&) {});
  for (auto _ : state) {
    state.PauseTiming();
    engine.scenes().LoadScene("Bench");
    engine.Frame();
    engine.scenes().LoadScene("Empty");
    state.ResumeTiming();
    engine.Frame();
  }
}
BENCHMARK(BM_UnloadOf10000Roots)->Unit(benchmark::kMillisecond);

void BM_PreferenceSet(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "nightsitter-bench-prefs";
  // Clears whatever an earlier, interrupted run may have left, so each run starts with a new
  // database.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // No Engine is made here, so QuietOptions does not apply and the console log is silenced
  // directly.
  CurrentLog().SetConsole(false);
  PrefStore prefs;
  prefs.Open((dir / "prefs.sqlite3").string());
  int i = 0;
  // Cycles through 0 to 4, so each write differs from the one before and none merely repeats the
  // stored value.
  for (auto _ : state) prefs.SetInt("SelectedLevel", i++ % 5);
  // Closes the store before its directory is deleted beneath it.
  prefs.Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
