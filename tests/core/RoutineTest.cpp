/*
 * Pins down when routines and timed calls run, measured against frames, scaled time and the life
 * of the object that owns them. The routines append to a shared list, a test moves the engine on
 * by frames or seconds, and the list then shows what ran and in which order. A routine runs at
 * once up to its first co_await, so entries made before that point appear without a frame.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Shared by the runner, by routines written as lambdas and by a second component, so it lies
// outside them; SetUp empties it for each test.
std::vector<std::string> events;

struct Runner : Component {
  // The id is taken by value because a coroutine keeps its own copy of such parameters; a
  // reference to the caller's temporary would dangle after the first wait.
  Routine Wait(std::string id, double seconds) {
    events.push_back(id + " started");
    co_await WaitSeconds(seconds);
    events.push_back(id + " resumed");
  }
  Routine StopsItselfAndOthers() {
    co_await NextFrame();
    events.push_back("stopper ran");
    // Does not cut off the routine that calls it: the next line still runs, and the co_await after
    // that is never resumed.
    StopAllRoutines();
    events.push_back("stopper continues to its next wait");
    co_await NextFrame();
    events.push_back("must not happen");
  }
  Routine Frames() {
    co_await NextFrame();
    events.push_back("next frame");
    co_await EndOfFrame();
    events.push_back("end of frame");
  }
  int ticks = 0;
  void Tick() { ++ticks; }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    events.clear();
    Scene& scene = LoadScene("A", [](Scene& s) { s.CreateObject("runner").AddComponent<Runner>(); });
    runner = scene.Find("runner")->GetComponent<Runner>();
  }
  // A plain pointer that does not notice destruction, so it must not be used once the runner's
  // object is gone.
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesAfterScaledSeconds) {
  runner->StartRoutine(runner->Wait("a", 1.0));
  EXPECT_EQ(events, (std::vector<std::string>{"a started"}));
  // 59 frames of 1/60 s make about 0.983 s, just short of the wait; the next frame completes it.
  engine->RunFrames(59);
  EXPECT_EQ(events.size(), 1u);
  engine->Frame();
  EXPECT_EQ(events.back(), "a resumed") << "a 1 s wait ends after exactly 60 frames of 1/60 s";
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
  runner->StartRoutine(runner->Wait("long", 0.5));
  runner->StartRoutine(runner->Wait("short", 0.2));
  events.clear();
  engine->RunSeconds(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"short resumed"}));
  events.clear();
  // Both due by the frame that follows a stall.
  runner->StartRoutine(runner->Wait("first", 0.1));
  runner->StartRoutine(runner->Wait("second", 0.05));
  events.clear();
  // One frame of 0.3 s passes the three remaining waits: 0.2 s of "long", 0.1 s of "first" and
  // 0.05 s of "second". They resume in the order they were started, although "second" fell due
  // earliest.
  engine->Frame(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"long resumed", "first resumed", "second resumed"}));
}

TEST_F(RoutineTest, WaitsAndTimedCallsStandStillAtTimeScaleZero) {
  runner->StartRoutine(runner->Wait("a", 0.5));
  runner->Invoke(&Runner::Tick, 0.5f);
  Time::SetTimeScale(0);
  // Five seconds of frames pass, but none of it counts towards the two 0.5 s delays.
  engine->RunSeconds(5);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(runner->ticks, 0);
  Time::SetTimeScale(1);
  engine->RunSeconds(0.55);
  EXPECT_EQ(events.back(), "a resumed");
  EXPECT_EQ(runner->ticks, 1);
}

TEST_F(RoutineTest, HidingTheObjectStopsItsRoutinesButNotItsTimedCalls) {
  runner->StartRoutine(runner->Wait("a", 0.2));
  runner->InvokeRepeating(&Runner::Tick, 0.1f, 0.1f);
  // Both are already waiting when the object is hidden. The routine is dropped for good, while the
  // timed call keeps its schedule.
  runner->gameObject().SetActive(false);
  engine->RunSeconds(0.55);
  EXPECT_EQ(events, (std::vector<std::string>{"a started"}));
  // Ticks fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes five within 0.55 s.
  EXPECT_EQ(runner->ticks, 5);
  runner->CancelInvoke(&Runner::Tick);
  engine->RunSeconds(0.5);
  EXPECT_EQ(runner->ticks, 5);
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideOneEndsItAtItsNextWait) {
  runner->StartRoutine(runner->Wait("other", 1.0));
  runner->StartRoutine(runner->StopsItselfAndOthers());
  // Runs well past the 1 s at which "other" would have resumed, so its absence shows that it was
  // stopped and not merely late.
  engine->RunSeconds(2);
  EXPECT_EQ(events, (std::vector<std::string>{"other started", "stopper ran", "stopper continues to its next wait"}));
  EXPECT_EQ(engine->scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameFollowTheFrameOrder) {
  struct Order : Component {
    void Update() override { events.push_back("update"); }
    void LateUpdate() override { events.push_back("late update"); }
  };
  runner->gameObject().AddComponent<Order>();
  engine->Frame();  // the new component starts
  events.clear();
  runner->StartRoutine(runner->Frames());
  engine->Frame();
  // A next-frame wait resumes between Update and LateUpdate. The end-of-frame wait that begins
  // there is met in the same frame, not in the following one.
  EXPECT_EQ(events, (std::vector<std::string>{"update", "next frame", "late update", "end of frame"}));
}

TEST_F(RoutineTest, WaitUntilPollsEachFrame) {
  bool ready = false;
  // The flag comes in as a parameter, which the coroutine copies into its own state. A capture
  // would live in the lambda object and be lost if that went away first.
  auto waiter = [](bool* flag) -> Routine {
    co_await WaitUntil([flag] { return *flag; });
    events.push_back("ready");
  };
  runner->StartRoutine(waiter(&ready));
  engine->RunFrames(3);
  EXPECT_TRUE(events.empty());
  ready = true;
  engine->Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesAndTimedCalls) {
  runner->StartRoutine(runner->Wait("a", 0.5));
  runner->Invoke(&Runner::Tick, 0.5f);
  // The object goes at the end of the next frame, long before either 0.5 s delay is up. After that
  // the runner pointer is dead, so the checks read the list and the scheduler instead.
  Destroy(runner->gameObject());
  engine->RunSeconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a started"}));
  EXPECT_EQ(engine->scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  auto failing = []() -> Routine {
    // Waits one frame first, so the exception is thrown while the engine is resuming routines and
    // not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("broken routine");
  };
  runner->StartRoutine(failing());
  // Started after the failing one and still waiting when that one throws, so its resuming shows
  // that the error stayed with its own routine.
  runner->StartRoutine(runner->Wait("a", 0.1));
  engine->RunSeconds(0.2);
  EXPECT_TRUE(Logged("broken routine"));
  EXPECT_EQ(events.back(), "a resumed");
}

}  // namespace
