/*
 * Advances the frame clocks and gives free-function access to those of the running engine.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void TimeState::Advance(double realSeconds) {
  // The clamp feeds both clocks: with the default maximum, a 2 s stall counts as 1/3 s, and at
  // timeScale 0.5 deltaTime is about 0.167.
  float real = float(std::clamp(realSeconds, 0.0, double(maximumDeltaTime)));
  unscaledDeltaTime = real;
  deltaTime = real * timeScale;
  unscaledTime += real;
  time += deltaTime;
  ++frameCount;
}

namespace Time {
static TimeState& State() { return Engine::Current().time(); }
float deltaTime() {
  TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float unscaledDeltaTime() { return State().unscaledDeltaTime; }
float fixedDeltaTime() { return State().fixedDeltaTime; }
float timeScale() { return State().timeScale; }
// Negative scales become 0, which halts scaled time.
void SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
double time() { return State().time; }
double unscaledTime() { return State().unscaledTime; }
int64_t frameCount() { return State().frameCount; }
}  // namespace Time

}  // namespace platform
