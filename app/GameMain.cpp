#include "app/GameMain.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  platform::window::WindowOptions options{line.width, line.height, line.fullscreen, line.debugDraw, line.drawEvery};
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

// The game from its command line to the last frame; `relaunchFrom` is set when a script asked
// for a fresh process.
int Play(const app::CommandLine& line, const std::vector<scenes::NamedScene>& sceneList, int& relaunchFrom) {
  platform::Engine engine(OptionsFor(line));
  for (const auto& [flag, value] : line.moduleFlags) {
    std::string error;
    if (!app::ApplyModuleFlag(engine, flag, value, error)) {
      std::cerr << "nightsitter: " << error << "\n" << app::Usage();
      return 2;
    }
  }
  platform::window::WindowHost* host = OpenWindow(engine, line);
  scenes::Register(engine.scenes(), sceneList);
  if (int failed = LoadFirstScene(engine, line.scene)) return failed;
  // The frame in which the first scene takes over.
  engine.Frame();

  int code = 0;
  if (!line.script.empty()) {
    app::RegisterWindowCommands();
    app::ScriptRunner runner(engine);
    code = runner.RunFile(line.script, std::cout, std::cerr, line.scriptFrom);
    relaunchFrom = runner.relaunchFrom();
    if (relaunchFrom) return code;
  } else if (host) {
    platform::window::RunWindowed(engine, *host, line.seconds);
  } else {
    code = app::RunHeadless(engine, line);
  }
  return FinishRun(host, line, code);
}

// The same binary with the same flags, its script going on from `from`; returns only on failure.
int Relaunch(const std::vector<std::string>& args, int from) {
  std::vector<std::string> next;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--script-from") {
      ++i;
      continue;
    }
    next.push_back(args[i]);
  }
  next.push_back("--script-from");
  next.push_back(std::to_string(from));
  std::vector<char*> argv;
  std::string self = "/proc/self/exe";
  argv.push_back(self.data());
  for (std::string& a : next) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::cout.flush();
  std::cerr.flush();
  execv(self.c_str(), argv.data());
  std::cerr << "nightsitter: cannot relaunch: " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace

namespace app {

int GameMain(int argc, char** argv, const std::vector<scenes::NamedScene>& sceneList) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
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
  if (line.listScenes) {
    for (const scenes::NamedScene& scene : sceneList) std::cout << scene.name << "\n";
    return 0;
  }
  int relaunchFrom = 0;
  int code = Play(line, sceneList, relaunchFrom);
  // The engine, its window and its files are closed by now, as when a player quits.
  return relaunchFrom ? Relaunch(args, relaunchFrom) : code;
}

}  // namespace app
