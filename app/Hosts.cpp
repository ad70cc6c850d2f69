/*
 * Steps the engine until the frame count is reached, the game asks to quit, or SIGINT or SIGTERM
 * sets a flag that the loop checks between frames.
 */
#include "app/Hosts.h"

#include <csignal>
#include <cmath>

#include "platform/core/Engine.h"

namespace app {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }
}  // namespace

int RunHeadless(platform::Engine& engine, const CommandLine& line) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  // Rounds up, so 0.51 s gives 31 frames; the tiny subtraction stops floating-point error from
  // adding one. -1 means no limit.
  long long frames = line.seconds ? (long long)std::ceil(*line.seconds * 60.0 - 1e-9) : -1;
  for (long long i = 0; (frames < 0 || i < frames) && !engine.app().quitRequested() && !interrupted; ++i) engine.Frame();
  return 0;
}

}  // namespace app
