#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/InputDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace app {

namespace {
struct Command {
  int minArgs;
  int maxArgs;
  ScriptRunner::Handler handler;
};

std::map<std::string, Command>& commands() {
  static std::map<std::string, Command> registry;
  return registry;
}

ScriptRunner::DriverFactory& driverFactory() {
  static ScriptRunner::DriverFactory factory;
  return factory;
}

// Splits one line into words; double quotes group words and \" or \\ escape inside them.
std::vector<std::string> Tokenize(const std::string& text, int number) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
        word += text[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw ScriptFailure(2, "line " + std::to_string(number) + ": malformed: unterminated quote");
  if (inWord) words.push_back(std::move(word));
  return words;
}

void CollectMatches(platform::Engine& engine, const std::string& name, std::vector<platform::GameObject*>& out) {
  for (platform::Scene* scene : engine.scenes().LoadedScenes()) {
    if (name.find('/') != std::string::npos) {
      if (platform::GameObject* o = scene->Find(name)) out.push_back(o);
      continue;
    }
    for (platform::GameObject* o : scene->ObjectsInHierarchyOrder())
      if (o->name == name) out.push_back(o);
  }
}
}  // namespace

void ScriptRunner::Register(std::string command, int minArgs, int maxArgs, Handler handler) {
  commands()[std::move(command)] = {minArgs, maxArgs, std::move(handler)};
}

void ScriptRunner::SetInputDriverFactory(DriverFactory factory) { driverFactory() = std::move(factory); }

ScriptRunner::ScriptRunner(platform::Engine& engine) : engine_(engine) {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterCoreCommands();
  RegisterUiCommands();
  RegisterSdkCommands();
  RegisterGameplayCommands();
  RegisterWalkCommands();
  RegisterTaskCommands();
}

std::vector<ScriptLine> ScriptRunner::Parse(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::vector<std::string> words = Tokenize(raw, number);
    if (words.empty()) continue;
    ScriptLine line{number, words.front(), std::vector<std::string>(words.begin() + 1, words.end())};
    auto it = commands().find(line.command);
    std::string prefix = "line " + std::to_string(number) + ": ";
    if (it == commands().end()) throw ScriptFailure(2, prefix + "malformed: unknown command \"" + line.command + "\"");
    int count = int(line.args.size());
    if (count < it->second.minArgs || count > it->second.maxArgs)
      throw ScriptFailure(2, prefix + "malformed: " + line.command + " takes " + std::to_string(it->second.minArgs) +
                                 (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
                                 " arguments, got " + std::to_string(count));
    lines.push_back(std::move(line));
  }
  return lines;
}

int ScriptRunner::RunFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream file(path);
  if (!file) {
    err << "cannot read the script " << path << "\n";
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  return RunText(text.str(), out, err);
}

int ScriptRunner::RunText(const std::string& text, std::ostream& out, std::ostream& err) {
  try {
    std::vector<ScriptLine> lines = Parse(text);
    std::unique_ptr<InputDriver> input =
        driverFactory() ? driverFactory()(engine_) : std::make_unique<HeadlessInputDriver>(engine_);
    ScriptContext context(engine_, out, *input);
    context.logMark = platform::CurrentLog().Mark();
    for (const ScriptLine& line : lines) {
      if (engine_.app().quitRequested()) break;
      commands().at(line.command).handler(context, line);
    }
  } catch (const ScriptFailure& failure) {
    err << failure.message << "\n";
    return failure.exitCode;
  }
  return 0;
}

void ScriptContext::Frames(int count) {
  for (int i = 0; i < count && !engine.app().quitRequested(); ++i) {
    input.BeforeFrame();
    engine.Frame();
    input.AfterFrame();
  }
}

platform::GameObject& ScriptContext::Object(const ScriptLine& line, const std::string& nameOrPath) const {
  std::vector<platform::GameObject*> matches;
  CollectMatches(engine, nameOrPath, matches);
  std::string prefix = "line " + std::to_string(line.number) + ": ";
  if (matches.empty()) throw ScriptFailure(2, prefix + "unknown object \"" + nameOrPath + "\"");
  if (matches.size() > 1)
    throw ScriptFailure(2, prefix + "the name \"" + nameOrPath + "\" is not unique (" + std::to_string(matches.size()) +
                               " objects); use a path Parent/Child");
  return *matches.front();
}

void ScriptContext::Expected(const ScriptLine& line, const std::string& expected, const std::string& got) const {
  throw ScriptFailure(1, "line " + std::to_string(line.number) + ": expected " + expected + " got " + got);
}

void ScriptContext::Malformed(const ScriptLine& line, const std::string& why) const {
  throw ScriptFailure(2, "line " + std::to_string(line.number) + ": malformed: " + why);
}

bool ScriptContext::ParseBool(const ScriptLine& line, const std::string& text) const {
  if (text == "true") return true;
  if (text == "false") return false;
  Malformed(line, "expected true or false, got \"" + text + "\"");
}

double ScriptContext::ParseNumber(const ScriptLine& line, const std::string& text) const {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) Malformed(line, "expected a number, got \"" + text + "\"");
  return value;
}

}  // namespace app
