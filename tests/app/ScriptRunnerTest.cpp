/*
 * Checks the script language itself in a small room: exit codes, exact error lines, waiting,
 * relaunching and the snapshot. The fixture registers the room, and scripts build it with "load
 * Room". Pressing Interact makes one component log and record events, while another switches a
 * bulb on after a second, which gives the log, event and waiting commands something to observe.
 * Scene, log and preferences live outside the runner, so a later script in the same test can go on
 * from what an earlier one left.
 */
#include <limits>
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// One press leaves three traces: a log line ending in the frame number, an analytics event and a
// journal record. Scripts refer to the last as ads.shown, the two arguments joined by a dot.
struct Greeter : Component {
  void Update() override {
    if (!Input::GetButtonDown("Interact")) return;
    Debug::Log("hello " + std::to_string(Time::frameCount()));
    sdk::Sdk().analytics().LogEvent("greeted");
    sdk::Sdk().Record("ads", "shown");
  }
};

// Switches the lamp's bulb on one second after the scene starts.
struct LateBulb : Component {
  // Starts at 0 with each load of the room, so the waiting test can read from it how long a script
  // really ran.
  float age = 0;
  void Update() override {
    age += Time::deltaTime();
    if (age >= 1.0f) GameObject::Find("Lamp")->transform().GetChild(0)->gameObject().SetActive(true);
  }
};

class ScriptRunnerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine->scenes().Register("Room", [](Scene& s) {
      GameObject& lamp = s.CreateObject("Lamp");
      s.CreateObject("Bulb", lamp).SetActive(false);
      s.CreateObject("Greeter").AddComponent<Greeter>();
      s.CreateObject("Timer").AddComponent<LateBulb>();
      // Two objects share this name on purpose, to bring out the error for an ambiguous name and
      // the count of active ones.
      s.CreateObject("Twin");
      s.CreateObject("Twin");
      GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
      Text& label = UI::CreateText(canvas, "Label", UI::kTop, {400, 60}, {0, -40}, "ready", 30);
      // The click handler outlives this builder function, so it keeps its own Ref to the label.
      Ref<Text> labelRef(label);
      UI::CreateButton(canvas, "Go", UI::kCenter, {300, 80}, {}, "Go").onClick.Add([labelRef] {
        labelRef->text = "went";
      });
    });
  }
  // Both streams are emptied first, which lets tests compare the whole error text of one script.
  // The engine is not reset: a script without a load line acts on the scene already there.
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    return app::ScriptRunner(*engine).RunText(script, out, err);
  }
  std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, PassingScriptExitsZero) {
  // The greeting carries frame 4, and no "hello 5" follows during the next half second, so a press
  // counts as down for one frame and not again on the next. The quotes keep "Main Menu" one
  // argument, and a # ends the command even after other words.
  EXPECT_EQ(Run("# a room\n"
                "load Room\n"
                "expect_scene Room\n"
                "expect_active Lamp true\n"
                "expect_active \"Lamp/Bulb\" false\n"
                "pref int SelectedLevel 2   # trailing comment\n"
                "expect_pref int SelectedLevel 2\n"
                "pref string SceneName \"Main Menu\"\n"
                "expect_pref string SceneName \"Main Menu\"\n"
                "mark\n"
                "frames 2\n"
                "press Interact\n"
                "expect_log \"hello 4\"\n"
                "run 0.5\n"
                "expect_no_log \"hello 5\"\n"),
            0)
      << err.str();
}

TEST_F(ScriptRunnerTest, FailedExpectationNamesItsLineAndExitsOne) {
  EXPECT_EQ(Run("load Room\n\nexpect_active Lamp false\nexpect_scene Room\n"), 1);
  EXPECT_EQ(err.str(), "line 3: expected \"Lamp\" inactive got active\n");
  EXPECT_EQ(Run("load Room\nmark\nexpect_log \"never said\"\n"), 1);
  EXPECT_EQ(err.str(), "line 3: expected a log line \"never said\" got none since the last mark\n");
}

// Code 2 is for scripts that cannot be carried out as written, as opposed to an expectation that
// turns out false. A missing or ambiguous object also gives 2, though its message lacks the word
// malformed.
TEST_F(ScriptRunnerTest, MalformedLinesAndUnknownObjectsExitTwoWithTheirLine) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"load Room\nfly away\n", "line 2: malformed: unknown command \"fly\""},
      {"run\n", "line 1: malformed: run takes 1 arguments, got 0"},
      {"run soon\n", "line 1: malformed: expected a number, got \"soon\""},
      {"load Room\nexpect_active Lamp maybe\n", "line 2: malformed: expected true or false, got \"maybe\""},
      {"expect_text \"open quote\n", "line 1: malformed: unterminated quote"},
      {"load Nowhere\n", "line 1: malformed: no scene named \"Nowhere\""},
      // Numbers beyond what their command can take.
      {"frames 1e10\n", "line 1: malformed: expected a whole number from 0 to 2147483647, got \"1e10\""},
      {"frames 2.5\n", "line 1: malformed: expected a whole number from 0 to 2147483647, got \"2.5\""},
      {"frames -1\n", "line 1: malformed: expected a whole number from 0 to 2147483647, got \"-1\""},
      {"run 1e300\n", "line 1: malformed: expected a number from 0 to 3.57914e+07, got \"1e300\""},
      {"run -2\n", "line 1: malformed: expected a number from 0 to 3.57914e+07, got \"-2\""},
      {"\npref int K 1e10\n", "line 2: malformed: expected a whole number from -2147483648 to 2147483647, got \"1e10\""},
      {"pref float K 1e39\n", "line 1: malformed: expected a number from -3.40282e+38 to 3.40282e+38, got \"1e39\""},
      {"expect_pref int K -3e9\n", "line 1: malformed: expected a whole number from -2147483648 to 2147483647, got \"-3e9\""},
      {"axis Horizontal 1e300\n", "line 1: malformed: expected a number from -3.40282e+38 to 3.40282e+38, got \"1e300\""},
      {"load Room\nexpect_active Ghost true\n", "line 2: unknown object \"Ghost\""},
      {"load Room\nexpect_active Twin true\n",
       "line 2: the name \"Twin\" is not unique (2 objects); use a path Parent/Child"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), 2);
    // The text is compared whole, so each script must produce exactly one message and nothing
    // after it.
    EXPECT_EQ(err.str(), std::string(c.error) + "\n");
  }
}

TEST_F(ScriptRunnerTest, AbsenceCountsOnlyActiveObjects) {
  // Ghost does not exist and the bulb exists but is off; both count as absent. A missing or
  // doubled name is no error here, unlike in expect_active: the two Twins are simply counted and
  // give 1, not 2.
  EXPECT_EQ(Run("load Room\nexpect_absent Ghost\nexpect_absent Lamp/Bulb\n"), 0) << err.str();
  EXPECT_EQ(Run("load Room\nexpect_absent Twin\n"), 1);
  EXPECT_EQ(err.str(), "line 2: expected no active \"Twin\" got 2 active\n");
}

TEST_F(ScriptRunnerTest, LogContainsMatchesPartOfALineSinceTheMark) {
  EXPECT_EQ(Run("load Room\npress Interact\nexpect_log_contains hello\nexpect_log_contains \"llo \"\n"), 0) << err.str();
  // The greeting is in the log, but before the mark, so it no longer counts.
  EXPECT_EQ(Run("load Room\npress Interact\nmark\nexpect_log_contains hello\n"), 1);
  EXPECT_EQ(err.str(), "line 4: expected a log line containing \"hello\" got none since the last mark\n");
}

TEST_F(ScriptRunnerTest, RunUntilWaitsForItsConditionOrFailsWithItAfterTheTime) {
  EXPECT_EQ(Run("load Room\nrun_until \"expect_active Lamp/Bulb true\" 3\n"), 0) << err.str();
  // The room is still loaded after the script, and its timer stood still once the script ended.
  // Its age is therefore the time waited: about 1 second of the 3 allowed.
  float waited = GameObject::Find("Timer")->GetComponent<LateBulb>()->age;
  EXPECT_GE(waited, 1.0f);
  EXPECT_LT(waited, 1.1f) << "stops as soon as it holds";
  // Half a second is too short for the bulb. The failure is the condition's own message with the
  // time added, and the code is 1 because the condition was valid but never held.
  EXPECT_EQ(Run("load Room\nrun_until \"expect_active Lamp/Bulb true\" 0.5\n"), 1);
  EXPECT_EQ(err.str(), "line 2: expected \"Lamp/Bulb\" active got inactive after 0.5 s\n");
  // A condition that cannot be judged gives 2 rather than the 1 of a wait that ran out. Commands
  // that change something, such as load, are not accepted as conditions.
  struct Case {
    const char* script;
    const char* error;
  } malformed[] = {
      {"run_until \"load Room\" 1\n", "line 1: malformed: run_until needs one expect_... line as its condition, got \"load Room\""},
      {"\nrun_until \"fly\" 1\n", "line 2: malformed: run_until's condition: malformed: unknown command \"fly\""},
      {"load Room\nrun_until \"expect_active Ghost true\" 1\n", "line 2: unknown object \"Ghost\""},
  };
  for (const Case& c : malformed) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), 2);
    EXPECT_EQ(err.str(), std::string(c.error) + "\n");
  }
}

TEST_F(ScriptRunnerTest, EventsAreCountedInTheSdkJournalSinceTheMark) {
  // Without a number one event is enough, so the two greetings pass; with 0 the line demands that
  // there were none. After the mark the count starts again, so the third press is number 1.
  EXPECT_EQ(Run("load Room\npress Interact\npress Interact\n"
                "expect_event greeted\nexpect_event greeted 2\nexpect_event ads.shown 2\nexpect_event left 0\n"
                "mark\nexpect_event greeted 0\npress Interact\nexpect_event greeted 1\n"),
            0)
      << err.str();
  EXPECT_EQ(Run("load Room\nexpect_event greeted\n"), 1);
  EXPECT_EQ(err.str(), "line 2: expected an event \"greeted\" got none since the last mark\n");
  EXPECT_EQ(Run("load Room\npress Interact\nexpect_event greeted 2\n"), 1);
  EXPECT_EQ(err.str(), "line 3: expected 2 events \"greeted\" got 1 since the last mark\n");
  // A count must be whole, so this is a malformed line and not a failed expectation.
  EXPECT_EQ(Run("expect_event greeted 1.5\n"), 2);
}

TEST_F(ScriptRunnerTest, RelaunchEndsTheRunAndTheNextRunGoesOnAfterIt) {
  const char* script = "load Room\nrelaunch\npress Interact\nexpect_log_contains hello\n";
  // One runner serves all the calls, because it remembers where a relaunch stopped. The Run helper
  // would make a new one each time and lose that.
  app::ScriptRunner runner(*engine);
  EXPECT_EQ(runner.RunText(script, out, err), 0);
  EXPECT_EQ(runner.relaunchFrom(), 3);
  EXPECT_FALSE(CurrentLog().ContainsPartSince(0, "hello")) << "nothing after relaunch ran";
  EXPECT_EQ(runner.RunText(script, out, err, 3), 0) << err.str();
  EXPECT_EQ(runner.relaunchFrom(), 0);
  EXPECT_EQ(runner.RunText("load Nowhere\nexpect_scene Room\n", out, err, 2), 0) << "the first line is skipped";
}

TEST_F(ScriptRunnerTest, IntegerExpectationsHoldAtTheLimitsOfTheirRange) {
  EXPECT_EQ(Run("pref int Top 2147483647\nexpect_pref int Top 2147483647\n"
                "pref int Bottom -2147483648\nexpect_pref int Bottom -2147483648\n"), 0) << err.str();
  // The two limits lie 4294967295 apart, which wraps to -1 in 32 bits. A comparison by int
  // difference could take them for nearly equal, so this pair must fail.
  EXPECT_EQ(Run("pref int Top 2147483647\nexpect_pref int Top -2147483648\n"), 1);
}

TEST_F(ScriptRunnerTest, TapPressesAButtonAndExpectTextReadsWhatIsShown) {
  // Tapping runs the button's click handler, which rewrites the label. The last line names the
  // button itself and reads its caption.
  EXPECT_EQ(Run("load Room\nexpect_text Label ready\ntap Go\nexpect_text Label went\nexpect_text Go Go\n"), 0) << err.str();
  EXPECT_EQ(Run("load Room\nexpect_text Label \"not this\"\n"), 1);
  EXPECT_EQ(err.str(), "line 2: expected \"not this\" got \"ready\"\n");
  // Lamp shows no text, which counts as a failed expectation and not as a malformed line.
  EXPECT_EQ(Run("load Room\nexpect_text Lamp x\n"), 1);
}

TEST_F(ScriptRunnerTest, SnapshotListsObjectsWithTheirState) {
  ASSERT_EQ(Run("load Room\nsnapshot\n"), 0) << err.str();
  std::string json = out.str();
  EXPECT_NE(json.find("\"scene\":\"Room\""), std::string::npos);
  // Inactive objects are listed too, by their path from the root, so a reader of the snapshot must
  // look at the active flag.
  EXPECT_NE(json.find("{\"path\":\"Lamp/Bulb\",\"active\":false,\"position\":[0,0,0]}"), std::string::npos) << json;
  EXPECT_NE(json.find("\"path\":\"Canvas/Label\""), std::string::npos);
  EXPECT_NE(json.find("\"text\":\"ready\""), std::string::npos);
  // A position gone non-finite is still JSON.
  engine->scenes().GetActiveScene().Find("Lamp")->transform().SetPosition(
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1});
  // No load line here, since rebuilding the room would put the lamp back at a finite position.
  // JSON has no NaN or infinity, so these two coordinates become null while the 1 is kept.
  ASSERT_EQ(Run("snapshot\n"), 0) << err.str();
  EXPECT_NE(out.str().find("{\"path\":\"Lamp\",\"active\":true,\"position\":[null,null,1]}"), std::string::npos) << out.str();
}

}  // namespace
