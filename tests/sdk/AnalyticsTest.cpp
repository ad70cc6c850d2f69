/*
 * Tests the analytics service with its push messages and topics, the attribution client, and the
 * journal both write to. Requests answer through a Task or a handler, and only while the engine
 * runs frames, so the tests call RunSeconds or Frame between asking and checking. Results are read
 * back from the service's own state, from the journal's entries and from the captured log. Options
 * such as the push file have to be set before the call that uses them. The journal file test
 * builds its own engines, because it needs one to close and another to open the same file.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SdkFixture.h"
#include "platform/sdk/Attribution.h"

using namespace platform::sdk;

namespace {

class AnalyticsTest : public sdk_test::SdkTest {};

TEST_F(AnalyticsTest, DependencyCheckAnswersTheConfiguredStatusLater) {
  // The answer is taken from the options, so the status is set before the check starts. One that
  // is not a success shows that the task still completes successfully and carries it as a result.
  sdk.options().analyticsStatus = DependencyStatus::UnavailableUpdating;
  Task<DependencyStatus> check = analytics.CheckAndFixDependenciesAsync();
  std::vector<DependencyStatus> answers;
  check.ContinueWithOnMainThread([&](const Task<DependencyStatus>& t) { answers.push_back(t.Result()); });
  EXPECT_FALSE(check.IsCompleted());
  engine->RunSeconds(1);
  ASSERT_TRUE(check.IsCompletedSuccessfully());
  EXPECT_EQ(answers, std::vector{DependencyStatus::UnavailableUpdating});

  // A continuation added to a finished task still waits for the next frame.
  check.ContinueWithOnMainThread([&](const Task<DependencyStatus>& t) { answers.push_back(t.Result()); });
  EXPECT_EQ(answers.size(), 1u);
  engine->Frame();
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AnalyticsTest, EventsKeepTheirParameterTypesAndOrder) {
  // The float 3.14f is not exactly 3.14. Widened to double it is 3.140000104904175, the value
  // expected below in both the event and the journal.
  analytics.LogEvent("level_up", {{"level", 5}, {"character", "mrspoon"}, {"hit_accuracy", double(3.14f)}});
  analytics.SetAnalyticsCollectionEnabled(false);
  // Collection is off by now, so this event must reach neither the list of events nor the journal;
  // both are expected to hold one entry.
  analytics.LogEvent("dropped");
  ASSERT_EQ(analytics.events().size(), 1u);
  const LoggedEvent& event = analytics.events()[0];
  EXPECT_EQ(event.parameters[0], Parameter("level", int64_t(5)));
  EXPECT_EQ(event.parameters[2], Parameter("hit_accuracy", 3.140000104904175));
  std::vector<Json> journaled = sdk.journal().Entries("analytics", "event");
  ASSERT_EQ(journaled.size(), 1u);
  // Comparing the dumped text checks the order of the parameters as well, and that numbers are
  // written without quotes.
  EXPECT_EQ(journaled[0].Find("params")->Dump(),
            R"({"level":5,"character":"mrspoon","hit_accuracy":3.140000104904175})");
}

TEST_F(AnalyticsTest, TopicsNeedAValidNameAndTheNetwork) {
  struct Result {
    TaskStatus status;
    std::vector<std::string> errors;
  };
  // Runs the engine for a second so the task can settle, then turns its errors into "Name:
  // message" lines. Flatten reaches errors nested inside others, and Exception is read only for a
  // faulted task.
  auto run = [&](Task<> task) {
    engine->RunSeconds(1);
    Result result{task.status(), {}};
    if (task.IsFaulted())
      for (const TaskError* e : task.Exception().Flatten())
        result.errors.push_back(std::string(MessagingErrorName(e->code)) + ": " + e->message);
    return result;
  };
  EXPECT_EQ(run(analytics.SubscribeAsync("TestTopic")).status, TaskStatus::RanToCompletion);
  EXPECT_EQ(analytics.topics(), std::set<std::string>{"TestTopic"});

  Result bad = run(analytics.SubscribeAsync("no spaces allowed"));
  EXPECT_EQ(bad.status, TaskStatus::Faulted);
  EXPECT_EQ(bad.errors, std::vector<std::string>{"InvalidTopicName: Invalid topic name \"no spaces allowed\""});

  engine->app().OverrideReachability(false);
  // The topic's name is valid, so the failure can only come from the network. A failed unsubscribe
  // must leave the topic in place, hence the one topic still expected below.
  Result offline = run(analytics.UnsubscribeAsync("TestTopic"));
  EXPECT_EQ(offline.errors, std::vector<std::string>{"ServiceUnavailable: The messaging service is not reachable"});
  EXPECT_EQ(analytics.topics().size(), 1u);
  EXPECT_EQ(sdk.journal().Entries("analytics", "subscribe").size(), 2u);
}

TEST_F(AnalyticsTest, PushMessagesWaitForAHandlerAndArriveInOrder) {
  // The return value is the number of messages accepted for delivery, here both objects of the
  // array.
  EXPECT_EQ(analytics.DeliverPushJson(R"([
      {"from": "/topics/TestTopic", "notification": {"title": "T", "body": "B", "android": {"channel_id": "c"}},
       "data": {"z": "1", "a": 2}},
      {"link": "https://example.org/x"}])"),
            2);
  // No handler listens during these seconds, so the messages have to be kept and not dropped.
  engine->RunSeconds(3);
  std::vector<PushMessage> received;
  Connection connection = analytics.OnMessageReceived([&](const PushMessage& m) { received.push_back(m); });
  // Adding a handler does not call it on the spot; the waiting messages arrive in later frames.
  EXPECT_TRUE(received.empty());
  engine->RunSeconds(2);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].notification->androidChannelId, "c");
  // The number 2 arrives as the text "2", and the pairs stay in the order they were sent, z before
  // a.
  EXPECT_EQ(received[0].data, (std::vector<std::pair<std::string, std::string>>{{"z", "1"}, {"a", "2"}}));
  EXPECT_EQ(received[1].link, "https://example.org/x");
  EXPECT_FALSE(received[1].notification);
  EXPECT_EQ(sdk.journal().Entries("analytics", "push").size(), 2u);

  // Resetting the connection takes the handler off the service, which matters because the handler
  // refers to the local `received`.
  connection.Reset();
  EXPECT_EQ(analytics.messageHandlerCount(), 0u);
}

TEST_F(AnalyticsTest, BadPushJsonIsLoggedAndDeliversNothing) {
  Connection connection = analytics.OnMessageReceived([](const PushMessage&) { FAIL() << "nothing should arrive"; });
  EXPECT_EQ(analytics.DeliverPushJson("{\"from\": "), 0);
  // The text is 9 characters long, so column 10 is the place just past its end.
  EXPECT_TRUE(Logged("push messages not delivered: bad JSON, unexpected end of text at line 1, column 10"));
  EXPECT_EQ(analytics.DeliverPushJson("42"), 0);
  // An array is accepted as such, but its element is no object. The log counts messages from 1, so
  // this is message 1.
  EXPECT_EQ(analytics.DeliverPushJson("[7]"), 0);
  EXPECT_TRUE(Logged("push message 1 is not an object; skipped"));
  // Gives anything queued by mistake the time to reach the handler, which would fail the test.
  engine->RunSeconds(2);
}

// Members of the wrong type and keys no message can carry are skipped, each with a warning;
// the rest of the message arrives.
TEST_F(AnalyticsTest, PushMembersOfTheWrongTypeAndBadKeysAreSkippedWithAWarning) {
  const std::string longKey(1025, 'k');
  EXPECT_EQ(analytics.DeliverPushJson(R"({"from": 7, "link": "ok", "message_id": null,
      "notification": {"title": ["T"], "body": "B"},
      "data": {"kept": "1", "count": 3, "nested": {"a": 1}, "flag": true, "nul\u0000key": "x", "": "e", ")" +
                                      longKey + R"(": "y"}})"),
            1);
  std::vector<PushMessage> received;
  Connection connection = analytics.OnMessageReceived([&](const PushMessage& m) { received.push_back(m); });
  engine->RunSeconds(1);
  ASSERT_EQ(received.size(), 1u);
  // A skipped member leaves its field empty; it does not cost the message its other fields.
  EXPECT_EQ(received[0].from, "");
  EXPECT_EQ(received[0].link, "ok");
  EXPECT_EQ(received[0].notification->title, "");
  EXPECT_EQ(received[0].notification->body, "B");
  // Numbers are turned into text, so count is kept as "3", while the nested object, the boolean
  // and the three bad keys are left out.
  EXPECT_EQ(received[0].data, (std::vector<std::pair<std::string, std::string>>{{"kept", "1"}, {"count", "3"}}));
  for (const char* warning :
       {"push message 1: \"from\" should be a string; skipped", "push message 1: \"message_id\" should be a string; skipped",
        "push message 1: \"title\" should be a string; skipped", "push message 1: data \"nested\" should be a string; skipped",
        "push message 1: data \"flag\" should be a string; skipped",
        "push message 1: a data key of 7 bytes is not one a message can carry; skipped",
        "push message 1: a data key of 0 bytes is not one a message can carry; skipped",
        "push message 1: a data key of 1025 bytes is not one a message can carry; skipped"})
    EXPECT_TRUE(Logged(warning)) << warning;
}

TEST_F(AnalyticsTest, PushFileIsReadWhenTheFirstHandlerListens) {
  // The process id in the name keeps test processes that run at the same time from sharing a file.
  std::string path = testing::TempDir() + "/push-" + std::to_string(getpid()) + ".json";
  std::ofstream(path) << R"({"from": "file", "bogus": true})";
  // The path has to be set before the handler below is added, because that is when the file is
  // read. It holds a single object instead of an array, which counts as one message.
  sdk.options().pushFile = path;
  std::vector<std::string> from;
  Connection connection = analytics.OnMessageReceived([&](const PushMessage& m) { from.push_back(m.from); });
  engine->RunSeconds(1);
  EXPECT_EQ(from, std::vector<std::string>{"file"});
  EXPECT_TRUE(Logged("push message 1: member \"bogus\" ignored"));
  std::filesystem::remove(path);

  // The file is read for the first handler, and the fixture's service has already had one, so each
  // further case needs a new engine.
  platform::Engine fresh(engine->options());
  SdkSystem& other = fresh.System<SdkSystem>();
  other.options().pushFile = "/nonexistent/push.json";
  Connection missing = other.analytics().OnMessageReceived([](const PushMessage&) {});
  EXPECT_TRUE(Logged("cannot read the push file /nonexistent/push.json: not a regular file of at most 1 MiB"));
  // A FIFO in its place would block the game; it is refused before it is opened.
  std::string fifo = testing::TempDir() + "/push-fifo-" + std::to_string(getpid());
  // This has to succeed for the case to mean anything: a path with nothing there gives the same
  // log message, as the case above shows.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  platform::Engine third(engine->options());
  third.System<SdkSystem>().options().pushFile = fifo;
  Connection blocked = third.System<SdkSystem>().analytics().OnMessageReceived([](const PushMessage&) {});
  EXPECT_TRUE(Logged("cannot read the push file " + fifo + ": not a regular file of at most 1 MiB"));
  std::filesystem::remove(fifo);
}

TEST_F(AnalyticsTest, TokenComesOnceAHandlerListensUnlessRegistrationAtStartIsOff) {
  std::vector<std::string> tokens;
  // Switched off before the handler is added, since otherwise listening would be enough to bring
  // the token.
  analytics.SetTokenRegistrationOnInitEnabled(false);
  Connection connection = analytics.OnTokenReceived([&](const std::string& t) { tokens.push_back(t); });
  engine->RunSeconds(2);
  EXPECT_TRUE(tokens.empty());
  // The handler is already listening, so switching registration on must bring the token without
  // adding it again.
  analytics.SetTokenRegistrationOnInitEnabled(true);
  engine->RunSeconds(2);
  ASSERT_EQ(tokens.size(), 1u);

  Task<std::string> get = analytics.GetTokenAsync();
  engine->RunSeconds(1);
  // Asking for the token gives the one already delivered, not a new one.
  EXPECT_EQ(get.Result(), tokens[0]);
  std::string journal = sdk.journal().Entries("analytics", "token")[0].Dump();
  EXPECT_EQ(journal.find(tokens[0]), std::string::npos) << "tokens are masked in the journal";
}

TEST_F(AnalyticsTest, InstanceIdIsStableUntilAReset) {
  // Runs the engine before reading the result, because the task is not finished when the call
  // returns.
  auto fetch = [&] {
    Task<std::string> task = analytics.GetAnalyticsInstanceIdAsync();
    engine->RunSeconds(1);
    return task.Result();
  };
  std::string first = fetch();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(fetch(), first);
  analytics.ResetAnalyticsData();
  EXPECT_NE(fetch(), first);
}

TEST_F(AnalyticsTest, DeviceIdentifierIsRandomButStable) {
  std::string id = DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(DeviceUniqueIdentifier(), id);
  // The identifier is kept in the preferences, so clearing them brings a new one. That the new one
  // differs shows it is not worked out from the device.
  engine->prefs().DeleteAll();
  EXPECT_NE(DeviceUniqueIdentifier(), id);
}

TEST_F(AnalyticsTest, AttributionRefusesMalformedKeysAndNeverJournalsOne) {
  Attribution& attribution = sdk.attribution();
  // In order: empty, capital letters, 15 digits, 17 digits, and a letter outside a to f. What
  // remains acceptable is 16 hexadecimal digits in lower case.
  for (const char* bad : {"", "0123456789ABCDEF", "0123456789abcde", "0123456789abcdefa", "0123456789abcdeg"})
    EXPECT_THROW(attribution.PreInit(bad), std::invalid_argument) << bad;
  attribution.PreInit("0123456789abcdef");
  attribution.Init("0123456789abcdef", {}, {});
  attribution.RecordAdImpression({"Net", "MAX", std::nullopt, "p1", 3, 12.5, "USD", true, std::nullopt, std::nullopt});
  // Searches the whole journal and not just the attribution entries, so the key may not turn up in
  // any line written so far.
  for (const std::string& line : sdk.journal().lines())
    EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
  std::vector<Json> records = sdk.journal().Entries("attribution", "impression");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Find("ad_type")->AsInteger(), 3);
  EXPECT_EQ(records[0].Find("ecpm")->AsNumber(), 12.5);
  // A value that was not given is still written, as null, so the member can be found in the
  // record.
  EXPECT_TRUE(records[0].Find("ad_network_app_id")->IsNull());

  attribution.Init("0000000000000000", {}, {});
  EXPECT_TRUE(Logged("attribution runs with the placeholder application key; set the build's key for real reports"));
}

TEST(JournalFileTest, AppendsOneFlushedLinePerEntryAcrossRuns) {
  std::string dir = testing::TempDir() + "/journal-" + std::to_string(getpid());
  // Lines left from an earlier run that had the same process id would upset the counts below.
  std::filesystem::remove_all(dir);
  platform::EngineOptions options;
  options.dataDir = dir;
  options.persistentPrefs = false;
  options.consoleLog = false;
  options.online = true;
  std::string path;
  for (int run = 0; run < 2; ++run) {
    // The engine lives for one pass of the loop, so its journal is closed at the end of the pass
    // and the second pass has to open the existing file and add to it.
    platform::Engine engine(options);
    SdkSystem& sdk = engine.System<SdkSystem>();
    path = sdk.journal().path();
    sdk.analytics().LogEvent("run", Parameter("n", run));
    // Readable before the engine closes the file: each line is flushed.
    std::ifstream file(path);
    std::string line, last;
    int count = 0;
    while (std::getline(file, line)) last = line, ++count;
    // The first pass finds 2 lines and the second 4; a journal that started afresh each time would
    // show 2 again.
    EXPECT_EQ(count, 2 * (run + 1)) << "a session line and the event, per run";
    // The closing braces end both the parameters and the entry, so the value of n is matched in
    // full and is the run's own number.
    EXPECT_NE(last.find(R"("kind":"event","name":"run","params":{"n":)" + std::to_string(run) + "}}"),
              std::string::npos)
        << last;
  }
  EXPECT_EQ(path, dir + "/state/sdk-journal.jsonl");
  std::filesystem::remove_all(dir);
}

}  // namespace
