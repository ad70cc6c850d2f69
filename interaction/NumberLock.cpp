/*
 * Steps a number round a ring and turns the dial with it; a missing dial is reported, but the
 * number still changes.
 */
#include "interaction/NumberLock.h"

#include "common/SceneRefs.h"

namespace game {

using namespace platform;

namespace {
constexpr int32_t kHighestNumber = 10;
constexpr float kStepDegrees = 60.0f;
}  // namespace

void NumberLock::TurnDial(float degrees) {
  if (GameObject* dial = numbers.Get())
    dial->transform().Rotate(Vector3(0, degrees, 0));
  else
    ReportMissing(*this, "numbers");
}

void NumberLock::onadd() {
  TurnDial(kStepDegrees);
  // From 9 this gives 10, and from 10 it wraps to 0.
  CurrentNumber = CurrentNumber >= kHighestNumber ? 0 : CurrentNumber + 1;
}

void NumberLock::onLess() {
  TurnDial(-kStepDegrees);
  CurrentNumber = CurrentNumber <= 0 ? kHighestNumber : CurrentNumber - 1;
}

}  // namespace game
