/*
 * Drives the engine frame by frame without a window until a frame limit, quit request or signal
 * stops it.
 */
#include "app/Hosts.h"

#include <csignal>
#include <cmath>
#include <optional>

#include "platform/core/Engine.h"

namespace app {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }
}  // namespace

int RunHeadless(platform::Engine& engine, const CommandLine& line) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  std::optional<long long> frames;  // none: until the game quits
  // Rounds up, so 0.51 s runs 31 frames; the tiny subtraction absorbs floating-point excess above
  // a whole count.
  if (line.seconds) frames = (long long)std::ceil(*line.seconds * 60.0 - 1e-9);
  for (long long i = 0; (!frames || i < *frames) && !engine.app().quitRequested() && !interrupted; ++i) engine.Frame();
  return 0;
}

}  // namespace app
