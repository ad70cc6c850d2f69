/*
 * Runs the engine frame by frame, sleeping off the rest of each time slot and passing the measured
 * length of one pass, sleep included, to the next; signals only set a flag that the loop checks
 * between frames.
 */
#include "platform/window/RunLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/window/WindowHost.h"

namespace platform::window {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

void RunWindowed(Engine& engine, WindowHost& host, std::optional<double> seconds) {
  interrupted = 0;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  double frameTime = 1.0 / 60.0;  // the first frame has nothing to measure
  while (host.isOpen() && !engine.app().quitRequested() && !interrupted) {
    engine.Frame(frameTime);
    Clock::time_point workDone = Clock::now();
    // Tested after the frame, so a limit of 0 still lets one frame run, and before the sleep, so
    // the end is not delayed.
    if (seconds && Seconds(workDone - start) >= *seconds) break;

    int fps = engine.app().targetFrameRate > 0 ? engine.app().targetFrameRate : 60;
    // At 60 fps the slot is about 16.7 ms: 5 ms of work leaves 11.7 ms to sleep, 25 ms leaves
    // none.
    Clock::time_point due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // A frame that ran late starts the next one at once instead of catching up.
    if (due > workDone) std::this_thread::sleep_until(due);
    Clock::time_point now = Clock::now();
    frameTime = Seconds(now - last);
    last = now;
  }
}

}  // namespace platform::window
