#include "care/BabyBehaviour.h"

#include "care/CareReport.h"
#include "common/SceneRefs.h"
#include "platform/core/Log.h"

namespace game {

using namespace platform;

void BabyBehaviour::Feeder() {
  Debug::Log("hitted");
  if (hunger != HungerState::isbabyhungry) return;
  hunger = HungerState::isbabyFeed;
  ReportTask(TaskState::feed);
  // Feeding always makes the baby dirty a second later, whatever the current task. A timed
  // call rather than a routine: the baby may be hidden by a vanish within that second, which
  // would stop a routine and leave the nappy task impossible.
  InvokeLater([this] { HugDia(); }, 1.0f);
}

void BabyBehaviour::HugDia() {
  clean = CleanState::isbabydirty;
  SetShown(DirtyParticles, true);
}

void BabyBehaviour::Nanppy() {
  Debug::Log("hitted");
  if (clean != CleanState::isbabydirty) return;
  clean = CleanState::isbabypampered;
  ReportTask(TaskState::clean);
  SetShown(DirtyParticles, false);
}

}  // namespace game
