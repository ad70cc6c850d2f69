// The half of the script runner that needs no engine: the command table, splitting a script
// into checked lines, and reading the numbers and flags of a line.
#include <cfloat>
#include <cmath>
#include <charconv>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "app/ScriptRunner.h"

namespace app {

namespace {
struct Command {
  int minArgs;
  int maxArgs;
  ScriptRunner::Handler handler;
};

// A function-local static is built on first use, so Register works however early it is called.
std::map<std::string, Command>& commands() {
  static std::map<std::string, Command> registry;
  return registry;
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
    // Outside quotes a # ends the line even in the middle of a word: a#b gives a.
    if (c == '#') break;
    if (c == '"') {
      // Setting inWord as well makes "" count as an empty argument. Quotes may also open inside a
      // word: a"b c"d is the single word ab cd.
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
  // Each call sees one line, so a quoted argument cannot run on into the next.
  if (quoted) throw ScriptFailure(2, "line " + std::to_string(number) + ": malformed: unterminated quote");
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace

// Registering a name again replaces its earlier entry.
void ScriptRunner::Register(std::string command, int minArgs, int maxArgs, Handler handler) {
  commands()[std::move(command)] = {minArgs, maxArgs, std::move(handler)};
}

// at() throws std::out_of_range for an unregistered name, which RunText avoids by passing only
// lines that Parse has checked.
const ScriptRunner::Handler& ScriptRunner::HandlerOf(const std::string& command) { return commands().at(command).handler; }

// The whole script is checked before the caller gets any line, so a mistake in the last line stops
// the run before the first command.
std::vector<ScriptLine> ScriptRunner::Parse(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number matches the one an editor shows.
    ++number;
    std::vector<std::string> words = Tokenize(raw, number);
    if (words.empty()) continue;
    ScriptLine line{number, words.front(), std::vector<std::string>(words.begin() + 1, words.end())};
    auto it = commands().find(line.command);
    std::string prefix = "line " + std::to_string(number) + ": ";
    if (it == commands().end()) throw ScriptFailure(2, prefix + "malformed: unknown command \"" + line.command + "\"");
    int count = int(line.args.size());
    // Handlers rely on this check: they index line.args up to their minimum count without testing
    // the size.
    if (count < it->second.minArgs || count > it->second.maxArgs)
      throw ScriptFailure(2, prefix + "malformed: " + line.command + " takes " + std::to_string(it->second.minArgs) +
                                 (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
                                 " arguments, got " + std::to_string(count));
    lines.push_back(std::move(line));
  }
  return lines;
}

void ScriptContext::Expected(const ScriptLine& line, const std::string& expected, const std::string& got) {
  throw ScriptFailure(1, "line " + std::to_string(line.number) + ": expected " + expected + " got " + got);
}

void ScriptContext::Malformed(const ScriptLine& line, const std::string& why) {
  throw ScriptFailure(2, "line " + std::to_string(line.number) + ": malformed: " + why);
}

bool ScriptContext::ParseBool(const ScriptLine& line, const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  Malformed(line, "expected true or false, got \"" + text + "\"");
}

double ScriptContext::ParseNumber(const ScriptLine& line, const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and takes no leading space or plus sign, so "+1" is malformed.
  // It stops at the first character that doesn't fit, hence the ptr test against "12abc"; it also
  // reads "inf" and "nan", which isfinite turns away.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) Malformed(line, "expected a number, got \"" + text + "\"");
  return value;
}

double ScriptContext::ParseNumber(const ScriptLine& line, const std::string& text, double min, double max) {
  double value = ParseNumber(line, text);
  // Both bounds are allowed values. NaN would pass these comparisons, but the overload above has
  // already refused it.
  if (value < min || value > max)
    Malformed(line, fmt::format("expected a number from {:g} to {:g}, got \"{}\"", min, max, text));
  return value;
}

int ScriptContext::ParseInt(const ScriptLine& line, const std::string& text, int min, int max) {
  double value = ParseNumber(line, text);
  // Reading through double accepts 2.0 and 1e3 as whole numbers and refuses 2.5. The range test
  // must come before the cast, since converting a double that int can't hold is undefined.
  if (value != std::floor(value) || value < min || value > max)
    Malformed(line, fmt::format("expected a whole number from {} to {}, got \"{}\"", min, max, text));
  return int(value);
}

float ScriptContext::ParseFloat(const ScriptLine& line, const std::string& text) {
  // The bounds refuse 1e39, a finite double too large for a float.
  return float(ParseNumber(line, text, -FLT_MAX, FLT_MAX));
}

}  // namespace app
