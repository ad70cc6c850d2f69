/*
 * Passes a finished task to the current night, or logs the task's name when there is none.
 */
#include "care/CareReport.h"

#include <string>

#include "night/Night.h"
#include "platform/core/Log.h"

namespace game {

void ReportTask(TaskState state) {
  Night* night = Night::Current();
  if (!night) {
    platform::Debug::LogWarning(std::string("no game controller to report ") + TaskStateName(state) + " to");
    return;
  }
  night->ReportTask(state);
}

}  // namespace game
