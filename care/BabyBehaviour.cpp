#include "care/BabyBehaviour.h"

#include "gamecontrol/GameControll.h"
#include "gamecontrol/SceneRefs.h"
#include "platform/core/Log.h"

namespace game {

using namespace platform;

namespace {
void Report(TaskState state) {
  GameControll* controller = GameControll::instance.Get();
  if (!controller) {
    Debug::LogWarning(std::string("no game controller to report ") + TaskStateName(state) + " to");
    return;
  }
  controller->currentState = state;
  controller->TaskCheck();
}
}  // namespace

void BabyBehaviour::Feeder() {
  Debug::Log("hitted");
  if (hunger != HungerState::isbabyhungry) return;
  hunger = HungerState::isbabyFeed;
  Report(TaskState::feed);
  // Feeding always makes the baby dirty a second later, whatever the current task.
  StartRoutine(HugDia());
}

Routine BabyBehaviour::HugDia() {
  co_await WaitSeconds(1);
  clean = CleanState::isbabydirty;
  SetShown(DirtyParticles, true);
}

void BabyBehaviour::Nanppy() {
  Debug::Log("hitted");
  if (clean != CleanState::isbabydirty) return;
  clean = CleanState::isbabypampered;
  Report(TaskState::clean);
  SetShown(DirtyParticles, false);
}

}  // namespace game
