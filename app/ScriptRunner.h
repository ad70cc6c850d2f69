#pragma once
// Automation scripts: one command a line, '#' comments, double-quoted arguments.
//   load MainMenu
//   run 2.5
//   tap "Canvas/PlayButton"
//   expect_scene Gameplay
// A failed expectation prints "line N: expected ... got ..." and ends with exit code 1; a
// malformed line, an unknown command or object ends with exit code 2 and its line.
#include <climits>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace app {

class InputDriver;

struct ScriptLine {
  int number = 0;
  std::string command;
  std::vector<std::string> args;
};

class ScriptFailure : public std::exception {
 public:
  ScriptFailure(int exitCode, std::string message) : exitCode(exitCode), message(std::move(message)) {}
  const char* what() const noexcept override { return message.c_str(); }
  int exitCode;
  std::string message;
};

// What a command handler may use.
class ScriptContext {
 public:
  ScriptContext(platform::Engine& engine, std::ostream& out, InputDriver& input)
      : engine(engine), out(out), input(input) {}
  platform::Engine& engine;
  std::ostream& out;
  // The player's keys, mouse and pointer, as the host takes them.
  InputDriver& input;
  // Where "since the last mark" starts in the log and in the SDK journal.
  size_t logMark = 0;
  size_t journalMark = 0;
  void Mark();

  void Frames(int count);
  // A unique object name or a path "Parent/Child", active or not, in the loaded scenes.
  platform::GameObject& Object(const ScriptLine& line, const std::string& nameOrPath) const;
  // Every object by that name or path, active or not.
  std::vector<platform::GameObject*> Matches(const std::string& nameOrPath) const;
  [[noreturn]] static void Expected(const ScriptLine& line, const std::string& expected, const std::string& got);
  [[noreturn]] static void Malformed(const ScriptLine& line, const std::string& why);
  static bool ParseBool(const ScriptLine& line, const std::string& text);
  // Numbers out of their range are malformed lines, never undefined conversions.
  static double ParseNumber(const ScriptLine& line, const std::string& text);  // any finite number
  static double ParseNumber(const ScriptLine& line, const std::string& text, double min, double max);
  static int ParseInt(const ScriptLine& line, const std::string& text, int min = INT_MIN, int max = INT_MAX);
  static float ParseFloat(const ScriptLine& line, const std::string& text);  // finite as a float
};

class ScriptRunner {
 public:
  using Handler = std::function<void(ScriptContext&, const ScriptLine&)>;
  // Commands check their argument count before anything runs.
  static void Register(std::string command, int minArgs, int maxArgs, Handler handler);
  // Which input driver a run uses; headless unless the host sets another.
  using DriverFactory = std::function<std::unique_ptr<InputDriver>(platform::Engine&)>;
  static void SetInputDriverFactory(DriverFactory factory);

  explicit ScriptRunner(platform::Engine& engine);
  // Returns the exit code: 0 when every line ran and every expectation held. Lines before
  // `firstLine` are checked but not run.
  int RunFile(const std::string& path, std::ostream& out, std::ostream& err, int firstLine = 1);
  int RunText(const std::string& text, std::ostream& out, std::ostream& err, int firstLine = 1);
  // After a run that stopped at `relaunch`: the line a fresh process goes on from; 0 otherwise.
  int relaunchFrom() const { return relaunchFrom_; }

  // Splits a script into lines; throws ScriptFailure (exit code 2) for a malformed one.
  static std::vector<ScriptLine> Parse(const std::string& text);
  // The handler of a registered command.
  static const Handler& HandlerOf(const std::string& command);

 private:
  platform::Engine& engine_;
  int relaunchFrom_ = 0;
};

// Thrown by `relaunch`: the run ends here, and the host starts a fresh process that goes on
// from the next line.
struct ScriptRelaunch {
  int nextLine;
};

// The commands every build has (load, run, press, expect_*, ...).
void RegisterCoreCommands();
// tap and expect_text.
void RegisterUiCommands();
// close_ad and push.
void RegisterSdkCommands();
// place, teleport, aim, expect_near.
void RegisterGameplayCommands();
// walk_to, crouch_walk_to, look_at.
void RegisterWalkCommands();
// report KIND.
void RegisterTaskCommands();
// expect_field.
void RegisterFieldCommands();

}  // namespace app
