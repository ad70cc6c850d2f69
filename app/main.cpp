// nightsitter: the game in a window, or headless for tests, automation and benchmarks.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/Hosts.h"
#include "app/ModuleFlags.h"
#include "app/ScriptRunner.h"
#include "app/Version.h"
#include "app/WindowCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/InstallPaths.h"
#include "platform/window/RunLoop.h"
#include "platform/window/WindowHost.h"
#include "scenes/SceneList.h"

namespace {

platform::EngineOptions OptionsFor(const app::CommandLine& line) {
  platform::EngineOptions options;
  options.headless = line.headless;
  options.dataDir = line.dataDir;
  options.online = line.online;
  options.screenWidth = line.width;
  options.screenHeight = line.height;
  return options;
}

int LoadFirstScene(platform::Engine& engine, const std::string& scene) {
  platform::SceneManager& scenes = engine.scenes();
  if (scenes.sceneCountInBuildSettings() == 0) {
    std::cerr << "nightsitter: the build has no scenes\n";
    return 2;
  }
  if (!scene.empty() && !scenes.Exists(scene)) {
    std::cerr << "nightsitter: no scene named \"" << scene << "\"\n";
    return 2;
  }
  if (scene.empty())
    scenes.LoadScene(0);
  else
    scenes.LoadScene(scene);
  return 0;
}

// The window host, or nullptr when the run is headless or no window can be opened.
platform::window::WindowHost* OpenWindow(platform::Engine& engine, const app::CommandLine& line) {
  if (line.headless) return nullptr;
  auto& host = engine.System<platform::window::WindowHost>();
  platform::window::WindowOptions options{line.width, line.height, line.fullscreen, line.debugDraw};
  // An installed game links the font from its own data folder; a build tree uses the system's.
  options.fontPath = platform::InstallPaths::FindData("fonts/DejaVuSans.ttf");
  options.icon = app::PaintAppIcon(64);
  std::string error;
  if (host.Open(options, error)) return &host;
  std::cerr << "nightsitter: " << error << "; running headless\n";
  engine.app().headless = true;
  return nullptr;
}

// --screenshot and --stats, after the last frame.
int FinishRun(platform::window::WindowHost* host, const app::CommandLine& line, int code) {
  if (!line.screenshot.empty()) {
    std::string error = "--screenshot needs the window; this run is headless";
    if (!host || !host->Capture(line.screenshot, error)) {
      std::cerr << "nightsitter: " << error << "\n";
      if (code == 0) code = 1;
    }
  }
  if (line.stats) std::cout << (host ? host->stats().Summary() : "frame time: headless frames are not timed") << "\n";
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "nightsitter: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  const app::CommandLine& line = parsed.line;
  if (line.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (line.version) {
    std::cout << app::VersionText() << "\n";
    return 0;
  }
  platform::Engine engine(OptionsFor(line));
  for (const auto& [flag, value] : line.moduleFlags) {
    std::string error;
    if (!app::ApplyModuleFlag(engine, flag, value, error)) {
      std::cerr << "nightsitter: " << error << "\n" << app::Usage();
      return 2;
    }
  }
  platform::window::WindowHost* host = OpenWindow(engine, line);
  scenes::RegisterAll(engine.scenes());
  if (int failed = LoadFirstScene(engine, line.scene)) return failed;
  // The frame in which the first scene takes over.
  engine.Frame();

  int code = 0;
  if (!line.script.empty()) {
    app::RegisterWindowCommands();
    code = app::ScriptRunner(engine).RunFile(line.script, std::cout, std::cerr);
  } else if (host) {
    platform::window::RunWindowed(engine, *host, line.seconds);
  } else {
    code = app::RunHeadless(engine, line);
  }
  return FinishRun(host, line, code);
}
