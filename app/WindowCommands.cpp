// Script commands of the window host.
//   screenshot FILE    write a PNG of the window as it is now
//   quality LEVEL      switch to quality preset 0..3 (resolution, lights, fog)
#include <cmath>

#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/window/WindowHost.h"

namespace app {

void RegisterWindowCommands() {
  ScriptRunner::Register("screenshot", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    auto* host = c.engine.FindSystem<platform::window::WindowHost>();
    std::string prefix = "line " + std::to_string(line.number) + ": ";
    if (!host || !host->isOpen()) throw ScriptFailure(2, prefix + "screenshot needs the window; this run is headless");
    std::string error;
    if (!host->Capture(line.args[0], error)) throw ScriptFailure(1, prefix + "screenshot failed: " + error);
  });
  ScriptRunner::Register("quality", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.engine.app().SetQualityLevel(c.ParseInt(line, line.args[0], 0, 3));
  });
}

}  // namespace app
