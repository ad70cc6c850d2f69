// report KIND: a care action's report to the game controller, as the action itself would make
// it (sets the controller's current state, then asks it to check the current task).
#include "app/ScriptRunner.h"
#include "gamecontrol/GameControll.h"

namespace app {

namespace {
void Report(ScriptContext& c, const ScriptLine& line) {
  game::GameControll* controller = game::GameControll::instance.Get();
  if (!controller) c.Malformed(line, "no game controller in the scene");
  for (int kind = 0; kind <= 11; ++kind) {
    auto state = game::TaskState(kind);
    if (line.args[0] != game::TaskStateName(state)) continue;
    controller->currentState = state;
    controller->TaskCheck();
    return;
  }
  c.Malformed(line, "no task kind named \"" + line.args[0] + "\"");
}
}  // namespace

void RegisterTaskCommands() { ScriptRunner::Register("report", 1, 1, Report); }

}  // namespace app
