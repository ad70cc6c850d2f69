// Script commands of the window host, and its input driver: scripts run in the window send
// their keys, mouse moves and clicks through SDL's event queue.
//   screenshot FILE    write a PNG of the window as it is now
//   quality LEVEL      switch to quality preset 0..3 (resolution, lights, fog)
//   close_ad           click the open full-screen ad's close button
#include <cmath>

#include "app/ScriptRunner.h"
#include "app/SdlInputDriver.h"
#include "platform/core/Engine.h"
#include "platform/window/AdOverlay.h"
#include "platform/window/WindowHost.h"

namespace app {

void RegisterWindowCommands() {
  ScriptRunner::SetInputDriverFactory([](platform::Engine& engine) -> std::unique_ptr<InputDriver> {
    auto* host = engine.FindSystem<platform::window::WindowHost>();
    if (host && host->isOpen()) return std::make_unique<SdlInputDriver>(engine, *host);
    return std::make_unique<HeadlessInputDriver>(engine);
  });
  ScriptRunner::Register("screenshot", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    auto* host = c.engine.FindSystem<platform::window::WindowHost>();
    std::string prefix = "line " + std::to_string(line.number) + ": ";
    if (!host || !host->isOpen()) throw ScriptFailure(2, prefix + "screenshot needs the window; this run is headless");
    std::string error;
    if (!host->Capture(line.args[0], error)) throw ScriptFailure(1, prefix + "screenshot failed: " + error);
  });
  // In the window an ad is closed as a player does: a click on its close button.
  ScriptRunner::Register("close_ad", 0, 0, [](ScriptContext& c, const ScriptLine& line) {
    auto* host = c.engine.FindSystem<platform::window::WindowHost>();
    if (!host || !host->isOpen()) return CloseAdDirectly(c, line);
    const auto& fullscreen = host->ads().layout().fullscreen;
    if (!fullscreen) c.Expected(line, "a full-screen ad to close", "none open");
    c.input.PointerMove(fullscreen->closeButton.center());
    c.input.PointerButton(true);
    c.Frames(1);
    c.input.PointerButton(false);
    c.Frames(1);
    if (host->ads().fullscreenOpen()) c.Expected(line, "the ad closed by its close button", "still open");
  });
  ScriptRunner::Register("quality", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.engine.app().SetQualityLevel(c.ParseInt(line, line.args[0], 0, 3));
  });
}

}  // namespace app
