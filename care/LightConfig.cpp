#include "care/LightConfig.h"

#include "care/CareReport.h"
#include "common/SceneRefs.h"
#include "night/Night.h"

namespace game {

using namespace platform;

namespace {
// The current task's entry, or nullptr when there is none (no controller, or the level is
// complete and waiting for its win): then nothing forbids the light.
Tasks* CurrentTask() {
  Night* night = Night::Current();
  return night ? night->CurrentTask() : nullptr;
}
}  // namespace

void LightConfig::OnOff() {
  if (on != 0) {
    SetShown(lights, false);
    on = 0;
    return;
  }
  SetShown(lights, true);
  if (const Tasks* task = CurrentTask(); task && task->LightOn) {
    StartRoutine(LightForcedOn());
    return;
  }
  ReportTask(TaskState::lights);
  on = 1;
}

Routine LightConfig::LightForcedOn() {
  co_await WaitSeconds(1);
  SetShown(lights, false);
  ++rounds;
  if (rounds >= 3)
    if (Tasks* task = CurrentTask()) task->LightOn = false;
}

}  // namespace game
