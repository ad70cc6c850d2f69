/*
 * Checks the analytics component against the simulated SDK: start-up, the gate that holds events
 * back until start-up is done, exact event names and parameters, push messages, and the log lines
 * written for task results. Start-up and SDK answers are asynchronous, so a test calls an
 * operation, runs simulated seconds and then reads the recorded events, the topics or the log. Log
 * checks take a mark first and compare only the lines added after it. Where several answers can
 * arrive in any order, the lines are sorted before comparing. The last class sends screen events
 * through panels being shown instead of calling the component directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdServices.h"
#include "ads/Duskling_AdManager.h"
#include "ads/ToolKit_Firebase_Events.h"
#include "analytics/Duskling_Analytics.h"
#include "platform/core/Scene.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkSystem.h"
#include "support/EngineFixture.h"

using namespace platform::sdk;
using game::Duskling_Analytics;
using Lines = std::vector<std::string>;

namespace {

class AnalyticsTest : public testing_support::EngineTest {
 protected:
  AnalyticsTest() : sdk(engine->System<SdkSystem>()) {
    // Equal bounds make the latency a fixed 0.5, so the waits in the tests can be short and still
    // cover the answers.
    sdk.options().latencyMin = sdk.options().latencyMax = 0.5;
    LoadScene("Start", [this](platform::Scene& scene) { services = game::BuildAdServices(scene); });
  }
  Duskling_Analytics& analytics() { return *services.analytics; }
  // InIt only begins the start-up; the flag is set while the following seconds run, so events sent
  // straight after InIt could still be dropped.
  void StartAnalytics() {
    analytics().InIt();
    engine->RunSeconds(2);
    ASSERT_TRUE(analytics().isFirebaseInitialized);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const LoggedEvent& e : sdk.analytics().events()) names.push_back(e.name);
    return names;
  }
  // The mark is an index into the captured lines, so it is valid only as long as the capture is
  // not cleared in between.
  Lines LogSince(size_t mark) const {
    const auto& lines = platform::CurrentLog().lines();
    Lines texts;
    for (size_t i = mark; i < lines.size(); ++i) texts.push_back(lines[i].text);
    return texts;
  }
  size_t LogMark() const { return platform::CurrentLog().lines().size(); }

  SdkSystem& sdk;
  game::AdServices services;
};

TEST_F(AnalyticsTest, StartUpIdentifiesTheInstallationAndSubscribes) {
  size_t mark = LogMark();
  StartAnalytics();
  // Asked for separately because the token is not known beforehand and is needed for the expected
  // line. Its result is read only after the further second has let the task finish.
  Task<std::string> token = sdk.analytics().GetTokenAsync();
  engine->RunSeconds(1);
  Lines lines = LogSince(mark);
  // Three lines in a fixed order from the start-up itself, followed by three answers whose order
  // is left open.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"Enabling data collection.", "Set user properties.", "Firebase Messaging Initialized"}))
      << "the subscription and the permission are not waited for";
  Lines answers(lines.begin() + 3, lines.end());
  // Sorting makes the comparison independent of which answer came first; the expected list below
  // is therefore in alphabetical order.
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (Lines{"Received Registration Token: " + token.Result(), "RequestPermissionAsync completed",
                            "SubscribeAsync completed"}));
  EXPECT_EQ(sdk.analytics().userId(), analytics().deviceId);
  EXPECT_EQ(analytics().deviceId, DeviceUniqueIdentifier());
  EXPECT_EQ(sdk.analytics().userProperties().at("sign_up_method"), "Google");
  EXPECT_EQ(sdk.analytics().sessionTimeout(), 1800);
  EXPECT_EQ(sdk.analytics().topics(), std::set<std::string>{"TestTopic"});
  EXPECT_TRUE(services.manager->firebaseLoaded);
  EXPECT_EQ(sdk.journal().Entries("analytics", "subscribe").size(), 1u);
}

TEST_F(AnalyticsTest, UnavailableDependenciesLeaveAnalyticsOffWithAnErrorLine) {
  // Has to be set before InIt, which is what checks the dependencies.
  sdk.options().analyticsStatus = DependencyStatus::UnavailableMissing;
  analytics().InIt();
  engine->RunSeconds(2);
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_FALSE(analytics().isFirebaseInitialized);
  EXPECT_FALSE(services.manager->firebaseLoaded);
  // The gate stays closed after a failed start-up, so this event must leave no trace.
  analytics().Main_Menu_Screen_Event();
  EXPECT_TRUE(sdk.analytics().events().empty());
}

TEST_F(AnalyticsTest, GatedEventsAreDroppedBeforeStartUpAndUngatedOnesAreNot) {
  // The first three calls are gated and the login is not. A gated level start also writes no log
  // line, as the "Level1Start" check shows.
  analytics().Splash_Screen_Event();
  analytics().Score_Event(3);
  analytics().Modes_Start_Level_Event(0);
  analytics().AnalyticsLogin();
  EXPECT_EQ(EventNames(), Lines{"login"});
  EXPECT_TRUE(Logged("Logging a login event."));
  EXPECT_FALSE(Logged("Level1Start"));
  StartAnalytics();
  analytics().Splash_Screen_Event();
  // A single Splash_Screen entry: the one sent before start-up was dropped and not stored for
  // later.
  EXPECT_EQ(EventNames(), (Lines{"login", "Splash_Screen"}));
}

TEST_F(AnalyticsTest, LevelEventsNameTheLevelFromOneAndOnlyStartIsLogged) {
  StartAnalytics();
  size_t mark = LogMark();
  analytics().Modes_Start_Level_Event(0);
  analytics().Modes_End_Level_Event(2);
  // The largest 32-bit int. The event counts levels from one, so the number in the name is
  // 2147483648, which only comes out right if the addition is done in a wider type.
  analytics().Modes_End_Level_Event(2147483647);
  EXPECT_EQ(EventNames(), (Lines{"Level1Start", "Level3End", "Level2147483648End"}));
  EXPECT_EQ(LogSince(mark), Lines{"Level1Start"});
}

TEST_F(AnalyticsTest, EveryScreenEventHasItsExactName) {
  StartAnalytics();
  // Pairs each operation with the name it must send. Names are compared exactly, spelling
  // included, and do not always follow from the operation's name: the NoInternet event keeps its
  // `_Event` ending while the others drop theirs.
  const std::pair<void (Duskling_Analytics::*)(), const char*> table[] = {
      {&Duskling_Analytics::Splash_Screen_Event, "Splash_Screen"},
      {&Duskling_Analytics::Main_Menu_Screen_Event, "Main_Menu_Screen"},
      {&Duskling_Analytics::Character_Selection_Screen_Event, "Caharcter_Selection_Screen"},
      {&Duskling_Analytics::Loading_Screen_Event, "Loading_Screen"},
      {&Duskling_Analytics::NoInternet_Screen_Event, "NoInternet_Screen_Event"},
      {&Duskling_Analytics::Gameplay_Screen_Event, "Gameplay_Screen"},
      {&Duskling_Analytics::GameComplete_Screen_Event, "GameComplete_Screen"},
      {&Duskling_Analytics::GameFailed_Screen_Event, "GameFailed_Screen"},
      {&Duskling_Analytics::GamePaused_Screen_Event, "GamePasued_Screen"},
      {&Duskling_Analytics::Shop_Screen_Event, "Shop_Screen"},
      {&Duskling_Analytics::Setting_Screen_Event, "Setting_Screen"},
      {&Duskling_Analytics::Exit_Screen_Event, "Exit_Screen"},
      {&Duskling_Analytics::Garage_Screen_Event, "Garage_Screen"},
      {&Duskling_Analytics::LevelSelection_Screen_Event, "LevelSelection_Screen"},
      {&Duskling_Analytics::Mode_Screen_Event, "Mode_Screen"},
      {&Duskling_Analytics::Weather_Screen_Event, "Weather_Screen"},
      {&Duskling_Analytics::Enviorment_Screen_Event, "Enviorment_Screen"},
      {&Duskling_Analytics::Difficulity_Screen_Event, "Difficulity_Screen"},
      {&Duskling_Analytics::Carrer_Modes_Event, "Carrer_Mode"},
      {&Duskling_Analytics::Cargo_Modes_Event, "Cargo_Mode"},
  };
  for (const auto& [operation, name] : table) {
    (analytics().*operation)();
    // Ends the test before back() could be called on an empty list.
    ASSERT_FALSE(sdk.analytics().events().empty());
    // Events pile up over the loop, so the newest one belongs to the operation just called.
    EXPECT_EQ(sdk.analytics().events().back().name, name);
    EXPECT_TRUE(sdk.analytics().events().back().parameters.empty()) << name;
  }
}

TEST_F(AnalyticsTest, FixedValueEventsCarryTheirParameters) {
  // These four are sent before start-up on purpose and are still recorded, so they are not gated.
  // The two after StartAnalytics need it, which makes six events in call order.
  analytics().AnalyticsProgress();
  analytics().AnalyticsScore();
  analytics().AnalyticsGroupJoin();
  analytics().AnalyticsLevelUp();
  StartAnalytics();
  analytics().LevelNumber_Event(7);
  analytics().Score_Event(-4);
  const std::vector<LoggedEvent>& events = sdk.analytics().events();
  ASSERT_EQ(events.size(), 6u);
  // The value of the float 0.4 widened to double. Comparing with a plain double 0.4 would fail;
  // the same holds for 3.14 in the level-up event.
  EXPECT_EQ(events[0].parameters, std::vector<Parameter>{Parameter("percent", 0.4000000059604645)});
  // The cast selects the integer form of the parameter, which is the one the component sends.
  EXPECT_EQ(events[1].parameters, std::vector<Parameter>{Parameter("score", int64_t(42))});
  EXPECT_EQ(events[2].parameters, std::vector<Parameter>{Parameter("group_id", "spoon_welders")});
  EXPECT_EQ(events[3].name, "level_up");
  EXPECT_EQ(events[3].parameters,
            (std::vector<Parameter>{Parameter("level", int64_t(5)), Parameter("character", "mrspoon"),
                                    Parameter("hit_accuracy", 3.140000104904175)}));
  EXPECT_EQ(events[4].parameters, std::vector<Parameter>{Parameter("level", int64_t(7))});
  EXPECT_EQ(events[5].parameters, std::vector<Parameter>{Parameter("score", int64_t(-4))});
  for (const char* line : {"Logging a progress event.", "Logging a post-score event.", "Logging a group join event.",
                           "Logging a level up event."})
    EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(AnalyticsTest, PushMessageLinesAndTheTokenLine) {
  StartAnalytics();
  size_t mark = LogMark();
  // A message with every part the handler prints. The expected lines follow the handler's own
  // order, where the notification comes before the sender and the link, and not the order of the
  // JSON.
  sdk.analytics().DeliverPushJson(R"({"from": "/topics/TestTopic", "link": "https://example.org/night",
      "notification": {"title": "Shift", "body": "Baby awake", "android": {"channel_id": "alerts"}},
      "data": {"level": "3", "mood": "cranky"}})");
  // An empty data object adds no "data:" heading, so this message yields only its first line.
  sdk.analytics().DeliverPushJson(R"({"data": {}})");
  engine->RunSeconds(2);
  EXPECT_EQ(LogSince(mark),
            (Lines{"Received a new message", "title: Shift", "body: Baby awake", "android channel_id: alerts",
                   "from: /topics/TestTopic", "link: https://example.org/night", "data:", "  level: 3",
                   "  mood: cranky", "Received a new message"}));
}

TEST_F(AnalyticsTest, ARepeatedStartUpKeepsOneRegistrationPerHandler) {
  analytics().InIt();
  // The second call comes before the first start-up has finished, so both run to their end
  // together.
  analytics().InIt();
  engine->RunSeconds(2);
  EXPECT_EQ(sdk.analytics().messageHandlerCount(), 1u);
  size_t mark = LogMark();
  sdk.analytics().DeliverPushJson(R"({"from": "x"})");
  engine->RunSeconds(1);
  // A handler registered twice would print each of these lines twice.
  EXPECT_EQ(LogSince(mark), (Lines{"Received a new message", "from: x"}));
}

TEST_F(AnalyticsTest, DestroyingTheComponentUnregistersItsHandlers) {
  StartAnalytics();
  platform::Destroy(*services.analytics);
  // The frame lets the destruction take effect before the handlers are counted.
  engine->Frame();
  EXPECT_EQ(sdk.analytics().messageHandlerCount(), 0u);
  // Delivered with no handler left: a registration that outlived the component would write its
  // line here.
  sdk.analytics().DeliverPushJson(R"({"from": "x"})");
  engine->RunSeconds(1);
  EXPECT_FALSE(Logged("Received a new message"));
}

TEST_F(AnalyticsTest, TaskCompletionLinesForEachOutcome) {
  // A nested error: one direct cause and one wrapper with two causes of its own. Only the
  // innermost errors are printed, depth first, so neither "wrapped" nor the outermost message
  // appears in the expected lines. A cause with a messaging code gets it as a prefix, while "disk
  // full" has none and is printed bare.
  TaskError failure{"One or more errors occurred.",
                    MessagingError::None,
                    {TaskError{"Invalid topic name", MessagingError::InvalidTopicName, {}},
                     TaskError{"wrapped",
                               MessagingError::None,
                               {TaskError{"disk full", MessagingError::None, {}},
                                TaskError{"offline", MessagingError::ServiceUnavailable, {}}}}}};
  size_t mark = LogMark();
  EXPECT_FALSE(analytics().LogTaskCompletion(Task<>::Faulted(failure), "SubscribeAsync"));
  EXPECT_FALSE(analytics().LogTaskCompletion(Task<>::Canceled(), "GetTokenAsync"));
  TaskSource<> running;
  // A task still running returns false and writes nothing, which is why the expected list has one
  // DeleteTokenAsync line and not two.
  EXPECT_FALSE(analytics().LogTaskCompletion(running.task(), "DeleteTokenAsync"));
  running.SetDone();
  EXPECT_TRUE(analytics().LogTaskCompletion(running.task(), "DeleteTokenAsync"));
  EXPECT_EQ(LogSince(mark),
            (Lines{"SubscribeAsync encounted an error.", "Error.InvalidTopicName: Invalid topic name", "disk full",
                   "Error.ServiceUnavailable: offline", "GetTokenAsync canceled.", "DeleteTokenAsync completed"}));
}

TEST_F(AnalyticsTest, MaintenanceOperationsReportTheirAnswers) {
  StartAnalytics();
  size_t mark = LogMark();
  // Two toggles in a row: the first turns the setting off and the second turns it back on, so it
  // was on to begin with.
  analytics().ToggleTokenOnInit();
  analytics().Toggle_Token_On_Init();
  // Returns the task as well as logging its answer, so the expected line can be built from the
  // same id.
  Task<std::string> id = analytics().DisplayAnalyticsInstanceId();
  analytics().GetToken();
  analytics().Unsubscribe();
  analytics().ResetAnalyticsData();
  engine->RunSeconds(1);
  Lines lines = LogSince(mark);
  EXPECT_EQ(lines[0], "Set TokenRegistrationOnInitEnabled to False");
  EXPECT_EQ(lines[1], "Set TokenRegistrationOnInitEnabled to True");
  EXPECT_EQ(lines[2], "Reset analytics data.");
  // The first three lines are written during the calls. The remaining ones are answers that arrive
  // later, sorted because their order is not fixed.
  Lines answers(lines.begin() + 3, lines.end());
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers,
            (Lines{"App instance ID: " + id.Result(), "GetTokenAsync completed", "UnsubscribeAsync completed"}));
  // Start-up had subscribed to the one topic, and Unsubscribe has now removed it.
  EXPECT_TRUE(sdk.analytics().topics().empty());
}

// Screen events

class ScreenEventsTest : public AnalyticsTest {
 protected:
  platform::GameObject& Panel(game::ToolKit_Firebase_Events::Events kind) {
    platform::Scene& scene = engine->scenes().GetActiveScene();
    platform::GameObject& panel = scene.CreateObject("panel");
    // Switched off before the component is added, so the event kind is in place by the time the
    // panel first becomes active. Otherwise that first showing would happen with the default kind.
    panel.SetActive(false);
    panel.AddComponent<game::ToolKit_Firebase_Events>().FirebaseEvents = kind;
    panel.SetActive(true);
    return panel;
  }
};

TEST_F(ScreenEventsTest, EachShowingSendsTheEventOnceAnalyticsHasStarted) {
  using Events = game::ToolKit_Firebase_Events::Events;
  // This first showing falls before start-up and is dropped, so it is missing from the final list.
  platform::GameObject& pause = Panel(Events::PauseScreen);  // shown at once, before start-up
  StartAnalytics();
  // Every switch from hidden to shown sends one event, giving the three pause entries.
  for (int i = 0; i < 3; ++i) {
    pause.SetActive(false);
    pause.SetActive(true);
  }
  Panel(Events::LevelScreen);
  Panel(Events::GameOverScreen);
  // A value outside the named kinds sends nothing, so the list ends at 3 + 1 + 1 = 5 events.
  Panel(Events(99));
  EXPECT_EQ(EventNames(), (Lines{"GamePasued_Screen", "GamePasued_Screen", "GamePasued_Screen", "LevelSelection_Screen",
                                 "GameFailed_Screen"}));
}

}  // namespace
