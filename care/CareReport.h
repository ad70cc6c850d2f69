#pragma once
// How a care action tells the controller what it has just done.
#include "night/TaskState.h"

namespace game {

// Sets the controller's currentState and runs its TaskCheck; without a controller (a scene
// that has none) the report is dropped with a warning.
void ReportTask(TaskState state);

}  // namespace game
