/*
 * Runs a script against the engine and turns its outcome into an exit code. RunText parses
 * everything first, then creates the input driver and a context, and calls the handlers in script
 * order. Handlers advance the game through ScriptContext::Frames and report problems by throwing,
 * which ends the run in RunText. The command table and the driver factory are shared by the whole
 * process, so a host has to set its factory before the run starts.
 */
#include "app/ScriptRunner.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "app/InputDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/sdk/SdkSystem.h"

namespace app {

namespace {
ScriptRunner::DriverFactory& driverFactory() {
  static ScriptRunner::DriverFactory factory;
  return factory;
}

void CollectMatches(platform::Engine& engine, const std::string& name, std::vector<platform::GameObject*>& out) {
  for (platform::Scene* scene : engine.scenes().LoadedScenes()) {
    // A path adds at most one object per scene, so Object finds it ambiguous only when several
    // loaded scenes contain it.
    if (name.find('/') != std::string::npos) {
      if (platform::GameObject* o = scene->Find(name)) out.push_back(o);
      continue;
    }
    for (platform::GameObject* o : scene->ObjectsInHierarchyOrder())
      if (o->name == name) out.push_back(o);
  }
}
}  // namespace

void ScriptRunner::SetInputDriverFactory(DriverFactory factory) { driverFactory() = std::move(factory); }

ScriptRunner::ScriptRunner(platform::Engine& engine) : engine_(engine) {
  static bool registered = false;
  // The command table outlives each runner, so later runners find it already filled.
  if (registered) return;
  registered = true;
  RegisterCoreCommands();
  RegisterUiCommands();
  RegisterSdkCommands();
  RegisterGameplayCommands();
  RegisterWalkCommands();
  RegisterTaskCommands();
  RegisterFieldCommands();
}

int ScriptRunner::RunFile(const std::string& path, std::ostream& out, std::ostream& err, int firstLine) {
  std::ifstream file(path);
  if (!file) {
    err << "cannot read the script " << path << "\n";
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  return RunText(text.str(), out, err, firstLine);
}

int ScriptRunner::RunText(const std::string& text, std::ostream& out, std::ostream& err, int firstLine) {
  relaunchFrom_ = 0;
  try {
    std::vector<ScriptLine> lines = Parse(text);
    std::unique_ptr<InputDriver> input =
        driverFactory() ? driverFactory()(engine_) : std::make_unique<HeadlessInputDriver>(engine_);
    ScriptContext context(engine_, out, *input);
    // Without this first mark, "since the last mark" would reach back to log and journal entries
    // from before the script.
    context.Mark();
    for (const ScriptLine& line : lines) {
      if (engine_.app().quitRequested()) break;
      // Skipped lines have still been through Parse, so a relaunched script is checked in full
      // again.
      if (line.number >= firstLine) ScriptRunner::HandlerOf(line.command)(context, line);
    }
  } catch (const ScriptRelaunch& relaunch) {
    // Not a failure: the run returns 0, and the host tells a relaunch from a finished script by
    // relaunchFrom().
    relaunchFrom_ = relaunch.nextLine;
  } catch (const ScriptFailure& failure) {
    err << failure.message << "\n";
    return failure.exitCode;
  }
  return 0;
}

void ScriptContext::Mark() {
  logMark = platform::CurrentLog().Mark();
  journalMark = platform::sdk::Sdk().journal().written();
}

void ScriptContext::Frames(int count) {
  // Quit is tested before each frame, so a long wait ends early once the game asks to quit.
  for (int i = 0; i < count && !engine.app().quitRequested(); ++i) {
    input.BeforeFrame();
    engine.Frame();
    input.AfterFrame();
  }
}

std::vector<platform::GameObject*> ScriptContext::Matches(const std::string& nameOrPath) const {
  std::vector<platform::GameObject*> matches;
  CollectMatches(engine, nameOrPath, matches);
  return matches;
}

platform::GameObject& ScriptContext::Object(const ScriptLine& line, const std::string& nameOrPath) const {
  std::vector<platform::GameObject*> matches = Matches(nameOrPath);
  std::string prefix = "line " + std::to_string(line.number) + ": ";
  if (matches.empty()) throw ScriptFailure(2, prefix + "unknown object \"" + nameOrPath + "\"");
  if (matches.size() > 1)
    throw ScriptFailure(2, prefix + "the name \"" + nameOrPath + "\" is not unique (" + std::to_string(matches.size()) +
                               " objects); use a path Parent/Child");
  return *matches.front();
}

}  // namespace app
