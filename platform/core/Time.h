#pragma once
// Frame time. deltaTime is the real frame time (clamped after a stall) times timeScale; headless
// runs use a fixed 1/60 s frame.
#include <cstdint>

namespace platform {

struct TimeState {
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;

  // Advances the clocks by one frame of `realSeconds`.
  void Advance(double realSeconds);
};

namespace Time {
// Inside a fixed step this is the fixed step length, as physics code expects.
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
double time();
double unscaledTime();
int64_t frameCount();
}  // namespace Time

}  // namespace platform
