/*
 * Hands a finished task to the controller; TaskCheck takes no argument, so currentState has to be
 * set before it is called.
 */
#include "care/CareReport.h"

#include <string>

#include "gamecontrol/GameControll.h"
#include "platform/core/Log.h"

namespace game {

void ReportTask(TaskState state) {
  GameControll* controller = GameControll::instance.Get();
  if (!controller) {
    platform::Debug::LogWarning(std::string("no game controller to report ") + TaskStateName(state) + " to");
    return;
  }
  controller->currentState = state;
  controller->TaskCheck();
}

}  // namespace game
