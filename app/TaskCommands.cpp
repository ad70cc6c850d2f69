// report KIND: a care action's report to the running night, made the way the action itself makes
// it (the controller sets its current state, then checks the current task).
#include "app/ScriptRunner.h"
#include "night/Night.h"

namespace app {

namespace {
void Report(ScriptContext& c, const ScriptLine& line) {
  game::Night* night = game::Night::Current();
  if (!night) c.Malformed(line, "no game controller in the scene");
  for (int kind = 0; kind <= 11; ++kind) {
    auto state = game::TaskState(kind);
    if (line.args[0] != game::TaskStateName(state)) continue;
    night->ReportTask(state);
    return;
  }
  c.Malformed(line, "no task kind named \"" + line.args[0] + "\"");
}
}  // namespace

void RegisterTaskCommands() { ScriptRunner::Register("report", 1, 1, Report); }

}  // namespace app
