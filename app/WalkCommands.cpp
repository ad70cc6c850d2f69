// Script commands that move the sitter with the player's own inputs only:
//   walk_to OBJECT [within D]          walk a path until standing within D of OBJECT, in sight of it
//   crouch_walk_to OBJECT [within D]   the same, crouched
//   look_at OBJECT                     turn the view onto OBJECT's aim point
#include "app/ScriptRunner.h"
#include "app/Sitter.h"
#include "app/Steering.h"

namespace app {

namespace {

void Walk(ScriptContext& c, const ScriptLine& line, bool crouched) {
  platform::GameObject& object = c.Object(line, line.args[0]);
  Steering steering(c, line, Player(c, line));
  float within = steering.DefaultWithin(object);
  if (line.args.size() == 3 && line.args[1] == "within") {
    within = c.ParseFloat(line, line.args[2]);
    if (!(within > 0)) c.Malformed(line, "within needs a distance above 0");
  } else if (line.args.size() != 1) {
    c.Malformed(line, line.command + " takes OBJECT [within D]");
  }
  steering.WalkTo(object, within, crouched);
}

}  // namespace

void RegisterWalkCommands() {
  ScriptRunner::Register("walk_to", 1, 3, [](ScriptContext& c, const ScriptLine& line) { Walk(c, line, false); });
  ScriptRunner::Register("crouch_walk_to", 1, 3, [](ScriptContext& c, const ScriptLine& line) { Walk(c, line, true); });
  ScriptRunner::Register("look_at", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    platform::GameObject& object = c.Object(line, line.args[0]);
    Steering(c, line, Player(c, line)).LookAt(object);
  });
}

}  // namespace app
