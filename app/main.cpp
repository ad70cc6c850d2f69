// nightsitter: the game in a window, or headless for tests, automation and benchmarks.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Hosts.h"
#include "app/ModuleFlags.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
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
  if (!line.headless) {
    // The window host arrives with the renderer; until then the game runs headless.
    std::cerr << "nightsitter: no window host in this build; running headless\n";
  }

  platform::Engine engine(OptionsFor(line));
  for (const auto& [flag, value] : line.moduleFlags) {
    std::string error;
    if (!app::ApplyModuleFlag(engine, flag, value, error)) {
      std::cerr << "nightsitter: " << error << "\n" << app::Usage();
      return 2;
    }
  }
  scenes::RegisterAll(engine.scenes());
  if (int failed = LoadFirstScene(engine, line.scene)) return failed;
  // The frame in which the first scene takes over.
  engine.Frame();

  if (!line.script.empty()) return app::ScriptRunner(engine).RunFile(line.script, std::cout, std::cerr);
  return app::RunHeadless(engine, line);
}
