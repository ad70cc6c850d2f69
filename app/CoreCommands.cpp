// The commands every build has. Commands that press something run one frame, so the press is
// seen as "went down" by the game in exactly that frame.
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "app/InputDriver.h"
#include "app/ScriptRunner.h"
#include "app/Snapshot.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace app {

namespace {
using platform::Engine;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The type word picks the setter, and the number parsers report against this script line, so a bad
// value is blamed on the line that holds it.
void SetPref(ScriptContext& c, const ScriptLine& line) {
  const std::string& type = line.args[0];
  const std::string& key = line.args[1];
  const std::string& value = line.args[2];
  platform::PrefStore& prefs = c.engine.prefs();
  if (type == "int")
    prefs.SetInt(key, c.ParseInt(line, value));
  else if (type == "float")
    prefs.SetFloat(key, c.ParseFloat(line, value));
  else if (type == "string")
    prefs.SetString(key, value);
  else
    c.Malformed(line, "pref type must be int, float or string, got \"" + type + "\"");
}

void ExpectPref(ScriptContext& c, const ScriptLine& line) {
  const std::string& type = line.args[0];
  const std::string& key = line.args[1];
  const std::string& value = line.args[2];
  platform::PrefStore& prefs = c.engine.prefs();
  std::string label = type + " " + Quoted(key) + " = ";
  if (type == "int") {
    int expected = c.ParseInt(line, value);
    // ~expected differs from expected for every int, so a read that falls back to the default
    // cannot pass: for 5 the default is -6.
    if (!prefs.HasKey(key) || prefs.GetInt(key, ~expected) != expected)
      c.Expected(line, label + value, prefs.HasKey(key) ? std::to_string(prefs.GetInt(key)) : "no such key");
  } else if (type == "float") {
    float expected = c.ParseFloat(line, value);
    // NaN as the default marks a missing float. Comparisons with NaN are false, so the test below
    // is written as a negated <=; a plain > would let a missing key pass.
    float got = prefs.GetFloat(key, std::nanf(""));
    // The tolerance is relative above 1 and absolute below it: 200 allows a difference of 0.002,
    // 0.5 allows 0.00001.
    if (!(std::abs(got - expected) <= 1e-5f * std::max(1.0f, std::abs(expected))))
      c.Expected(line, label + value, std::isnan(got) ? "no float under that key" : fmt::format("{:g}", got));
  } else if (type == "string") {
    // The default is the expected text plus one character, so it can never equal what is expected.
    if (!prefs.HasKey(key) || prefs.GetString(key, value + "\x01") != value)
      c.Expected(line, label + Quoted(value), prefs.HasKey(key) ? Quoted(prefs.GetString(key)) : "no such key");
  } else {
    c.Malformed(line, "pref type must be int, float or string, got \"" + type + "\"");
  }
}

// Runs frames until the expectation in args[0] holds, for at most args[1] seconds; the
// expectation's own failure, with the time it was given, when it never does.
void RunUntil(ScriptContext& c, const ScriptLine& line) {
  std::vector<ScriptLine> inner;
  try {
    inner = ScriptRunner::Parse(line.args[0]);
  } catch (const ScriptFailure& failure) {
    // Drops the inner message's text up to its first ": " and reports the rest against the
    // run_until line: "x: y" becomes "y".
    c.Malformed(line, "run_until's condition: " + failure.message.substr(failure.message.find(": ") + 2));
  }
  // rfind with position 0 is a starts-with test. The condition is run again before each frame, so
  // commands that act, such as press, are refused. The next line takes inner[0], which relies on
  // Malformed not returning.
  if (inner.size() != 1 || inner[0].command.rfind("expect_", 0) != 0)
    c.Malformed(line, "run_until needs one expect_... line as its condition, got " + Quoted(line.args[0]));
  ScriptLine condition = std::move(inner[0]);
  // The condition was parsed as a text of its own, so it takes the outer line's number to make its
  // failures point into the script.
  condition.number = line.number;
  double seconds = c.ParseNumber(line, line.args[1], 0, INT_MAX / 60.0);
  // Rounds up to whole frames at 60 a second: 0.51 s is 30.6, so 31 frames. Subtracting 1e-9 keeps
  // a product that rounding left a hair above a whole number from costing an extra frame.
  int frames = int(std::ceil(seconds * 60.0 - 1e-9));
  // The condition is tried before the first frame and after each one, so 0.05 s means 3 frames and
  // up to 4 tries, and 0 s means one try with no frame run.
  for (int frame = 0;; ++frame) {
    try {
      ScriptRunner::HandlerOf(condition.command)(c, condition);
      return;
    } catch (const ScriptFailure& failure) {
      // Only exit code 1 means "not true yet" and is worth another frame; other codes go out at
      // once, unchanged. A requested quit also ends the wait, though the message still names the
      // full time allowed.
      if (failure.exitCode != 1 || frame >= frames || c.engine.app().quitRequested())
        throw ScriptFailure(failure.exitCode, failure.message + (failure.exitCode == 1 ? fmt::format(" after {:g} s", seconds) : ""));
    }
    c.Frames(1);
  }
}

// Matches that exist but are inactive are accepted, and so is a name that matches nothing.
void ExpectAbsent(ScriptContext& c, const ScriptLine& line) {
  int active = 0;
  for (platform::GameObject* object : c.Matches(line.args[0])) active += object->activeInHierarchy();
  if (active > 0) c.Expected(line, "no active " + Quoted(line.args[0]), fmt::format("{} active", active));
}

// The name is checked first so that a misspelt scene counts as a mistake in the script. The frame
// afterwards lets the new scene take over before the next line runs.
void Load(ScriptContext& c, const ScriptLine& line) {
  const std::string& name = line.args[0];
  if (!c.engine.scenes().Exists(name)) c.Malformed(line, "no scene named " + Quoted(name));
  c.engine.scenes().LoadScene(name);
  c.Frames(1);
}
}  // namespace

// The handlers index line.args without looking at its size, so the argument counts given here must
// cover the highest index used: axis reads args[1] and therefore asks for 2.
void RegisterCoreCommands() {
  ScriptRunner::Register("load", 1, 1, Load);
  ScriptRunner::Register("run", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    // Up to as many frames as an int counts.
    double seconds = c.ParseNumber(line, line.args[0], 0, INT_MAX / 60.0);
    c.Frames(int(std::ceil(seconds * 60.0 - 1e-9)));
  });
  ScriptRunner::Register("frames", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.Frames(c.ParseInt(line, line.args[0], 0));
  });
  ScriptRunner::Register("press", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.input.PressButton(line.args[0]);
    c.Frames(1);
  });
  // Runs no frame, unlike press, so several hold and axis lines in a row are all in place before
  // the next frame.
  ScriptRunner::Register("hold", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.input.HoldButton(line.args[0], true);
  });
  ScriptRunner::Register("release", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.input.HoldButton(line.args[0], false);
  });
  ScriptRunner::Register("axis", 2, 2, [](ScriptContext& c, const ScriptLine& line) {
    c.engine.input().SetAxis(line.args[0], c.ParseFloat(line, line.args[1]));
  });
  ScriptRunner::Register("key", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.engine.input().PressKey(line.args[0]);
    c.Frames(1);
  });
  ScriptRunner::Register("pref", 3, 3, SetPref);
  ScriptRunner::Register("online", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    c.engine.app().OverrideReachability(c.ParseBool(line, line.args[0]));
  });
  ScriptRunner::Register("mark", 0, 0, [](ScriptContext& c, const ScriptLine&) { c.Mark(); });
  ScriptRunner::Register("expect_log", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    if (!platform::CurrentLog().ContainsSince(c.logMark, line.args[0]))
      c.Expected(line, "a log line " + Quoted(line.args[0]), "none since the last mark");
  });
  // Inside run_until this holds on the first try if the line is absent, so it does not watch over
  // a stretch of time; for that, run the frames first and check afterwards.
  ScriptRunner::Register("expect_no_log", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    if (platform::CurrentLog().ContainsSince(c.logMark, line.args[0]))
      c.Expected(line, "no log line " + Quoted(line.args[0]), "one since the last mark");
  });
  ScriptRunner::Register("expect_log_contains", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    if (!platform::CurrentLog().ContainsPartSince(c.logMark, line.args[0]))
      c.Expected(line, "a log line containing " + Quoted(line.args[0]), "none since the last mark");
  });
  ScriptRunner::Register("expect_absent", 1, 1, ExpectAbsent);
  ScriptRunner::Register("run_until", 2, 2, RunUntil);
  ScriptRunner::Register("expect_active", 2, 2, [](ScriptContext& c, const ScriptLine& line) {
    platform::GameObject& object = c.Object(line, line.args[0]);
    bool expected = c.ParseBool(line, line.args[1]);
    if (object.activeInHierarchy() != expected)
      c.Expected(line, Quoted(line.args[0]) + (expected ? " active" : " inactive"),
                 object.activeInHierarchy() ? "active" : "inactive");
  });
  ScriptRunner::Register("expect_pref", 3, 3, ExpectPref);
  ScriptRunner::Register("expect_scene", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    const std::string& active = c.engine.scenes().GetActiveScene().name();
    if (active != line.args[0]) c.Expected(line, "scene " + Quoted(line.args[0]), Quoted(active));
  });
  ScriptRunner::Register("relaunch", 0, 0, [](ScriptContext&, const ScriptLine& line) {
    throw ScriptRelaunch{line.number + 1};
  });
  ScriptRunner::Register("snapshot", 0, 0, [](ScriptContext& c, const ScriptLine&) {
    c.out << SceneSnapshotJson(c.engine) << "\n";
  });
}

}  // namespace app
