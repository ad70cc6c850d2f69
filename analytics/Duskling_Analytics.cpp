/*
 * Starts the analytics and push-messaging service, sends events to it and writes its replies to
 * the debug log. InIt checks the dependencies asynchronously; an Available result leads to
 * InitializeFirebase, which registers the push handlers, sets isFirebaseInitialized and then fires
 * onInitialized. Screen, mode, level and score events test that flag and are dropped, not queued,
 * until it is set. Task results return through continuations that hold a Ref and do nothing once
 * the component is gone.
 */
#include "analytics/Duskling_Analytics.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkSystem.h"

namespace game {

using platform::sdk::DependencyStatus;
using platform::sdk::Parameter;
using platform::sdk::Task;

namespace {

platform::sdk::Analytics& Service() { return platform::sdk::Sdk().analytics(); }

// Level indexes count from 0 and names from 1: index 0 with "Start" gives "Level1Start", index 4
// with "End" gives "Level5End".
std::string LevelEventName(int levelNumber, std::string_view suffix) {
  // Wide enough that the last level index still names the next level.
  return "Level" + std::to_string(int64_t(levelNumber) + 1) + std::string(suffix);
}

// Joins the messages of a flattened error tree: "a" and "b" give "a; b", a single "a" stays "a".
std::string ErrorText(const platform::sdk::TaskError& error) {
  std::string text;
  for (const platform::sdk::TaskError* e : error.Flatten()) text += (text.empty() ? "" : "; ") + e->message;
  return text;
}

}  // namespace

// Read on waking because InitializeFirebase later passes it to the service as the user id.
void Duskling_Analytics::Awake() { deviceId = platform::sdk::DeviceUniqueIdentifier(); }

// The push handlers capture a plain this, so their connections must end before the component does.
// The task continuations need no such step, since they check their Ref.
void Duskling_Analytics::OnDestroy() {
  messageHandler_.Reset();
  tokenHandler_.Reset();
}

void Duskling_Analytics::DebugLog(std::string_view text) { platform::Debug::Log(text); }

// Logs the outcome of a service task under the given operation name. The task may finish after the
// component is destroyed, so the continuation captures a Ref and its own copy of the name, and
// asks for the pointer only when it runs.
template <class T>
void Duskling_Analytics::LogWhenDone(const Task<T>& task, std::string operation) {
  platform::Ref<Duskling_Analytics> self(this);
  task.ContinueWithOnMainThread([self, operation](const Task<T>& done) {
    if (Duskling_Analytics* analytics = self.Get()) analytics->LogTaskCompletion(done, operation);
  });
}

// Start-up

void Duskling_Analytics::InIt() {
  platform::Ref<Duskling_Analytics> self(this);
  Service().CheckAndFixDependenciesAsync().ContinueWithOnMainThread([self](const Task<DependencyStatus>& task) {
    Duskling_Analytics* analytics = self.Get();
    if (!analytics) return;
    // Any status but Available leaves the flag unset and onInitialized unfired, so gated events
    // stay dropped unless a later run succeeds.
    DependencyStatus status = task.Result();
    if (status == DependencyStatus::Available)
      analytics->InitializeFirebase();
    else
      platform::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                platform::sdk::DependencyStatusName(status));
  });
}

void Duskling_Analytics::InitializeFirebase() {
  platform::sdk::Analytics& service = Service();
  DebugLog("Enabling data collection.");
  service.SetAnalyticsCollectionEnabled(true);
  DebugLog("Set user properties.");
  service.SetUserProperty("sign_up_method", "Google");
  service.SetUserId(deviceId);
  service.SetSessionTimeoutDuration(30 * 60);
  // One registration however often the start-up runs, so each push line is written once.
  if (!messageHandler_.connected())
    messageHandler_ = service.OnMessageReceived([this](const platform::sdk::PushMessage& m) { OnMessageReceived(m); });
  if (!tokenHandler_.connected())
    tokenHandler_ = service.OnTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
  LogWhenDone(service.SubscribeAsync(topic), "SubscribeAsync");
  DebugLog("Firebase Messaging Initialized");
  LogWhenDone(service.RequestPermissionAsync(), "RequestPermissionAsync");
  // The flag is set before the listeners run, so a listener can already send gated events. The
  // subscription and the permission request may still be pending at this point; nothing here waits
  // for them.
  isFirebaseInitialized = true;
  onInitialized.Invoke();
}

// Maintenance

void Duskling_Analytics::ResetAnalyticsData() {
  DebugLog("Reset analytics data.");
  Service().ResetAnalyticsData();
}

// Returns the task without waiting for it, so the caller can follow the same fetch while the
// continuation logs its outcome. Cancellation and fault are tested first, so Result is read only
// when neither happened.
Task<std::string> Duskling_Analytics::DisplayAnalyticsInstanceId() {
  Task<std::string> task = Service().GetAnalyticsInstanceIdAsync();
  platform::Ref<Duskling_Analytics> self(this);
  task.ContinueWithOnMainThread([self](const Task<std::string>& done) {
    Duskling_Analytics* analytics = self.Get();
    if (!analytics) return;
    if (done.IsCanceled())
      analytics->DebugLog("App instance ID fetch was canceled.");
    else if (done.IsFaulted())
      analytics->DebugLog("Encounted an error fetching app instance ID " + ErrorText(done.Exception()));
    else if (done.IsCompleted())
      analytics->DebugLog("App instance ID: " + done.Result());
  });
  return task;
}

void Duskling_Analytics::Subscribe() { LogWhenDone(Service().SubscribeAsync(topic), "SubscribeAsync"); }
void Duskling_Analytics::Unsubscribe() { LogWhenDone(Service().UnsubscribeAsync(topic), "UnsubscribeAsync"); }
void Duskling_Analytics::GetToken() { LogWhenDone(Service().GetTokenAsync(), "GetTokenAsync"); }
void Duskling_Analytics::DeleteToken() { LogWhenDone(Service().DeleteTokenAsync(), "DeleteTokenAsync"); }

// Writes the opposite of the current setting, so two calls restore the first state; the log shows
// the new value.
void Duskling_Analytics::ToggleTokenOnInit() {
  bool enabled = !Service().TokenRegistrationOnInitEnabled();
  Service().SetTokenRegistrationOnInitEnabled(enabled);
  DebugLog(std::string("Set TokenRegistrationOnInitEnabled to ") + (enabled ? "True" : "False"));
}

// Returns true only for a task that completed without cancellation or fault. A task still running
// gives false and no log line. Testing completion last matters where a failed task also counts as
// completed.
bool Duskling_Analytics::LogTaskCompletion(const platform::sdk::TaskBase& task, std::string_view operation) {
  std::string name(operation);
  if (task.IsCanceled()) {
    DebugLog(name + " canceled.");
    return false;
  }
  if (task.IsFaulted()) {
    DebugLog(name + " encounted an error.");
    // One fault can hold several nested errors, and each gets its own line. Messaging errors are
    // prefixed with "Error." and the name of their code; others show the bare message.
    for (const platform::sdk::TaskError* error : task.Exception().Flatten()) {
      std::string prefix = error->IsMessagingError()
                               ? std::string("Error.") + platform::sdk::MessagingErrorName(error->code) + ": "
                               : "";
      DebugLog(prefix + error->message);
    }
    return false;
  }
  if (task.IsCompleted()) {
    DebugLog(name + " completed");
    return true;
  }
  return false;
}

// Push handlers

void Duskling_Analytics::OnMessageReceived(const platform::sdk::PushMessage& message) {
  DebugLog("Received a new message");
  // The notification and its channel id are optional and must be tested before they are
  // dereferenced. A message carrying only data skips this block and is logged through its key and
  // value pairs below.
  if (message.notification) {
    DebugLog("title: " + message.notification->title);
    DebugLog("body: " + message.notification->body);
    if (message.notification->androidChannelId)
      DebugLog("android channel_id: " + *message.notification->androidChannelId);
  }
  if (!message.from.empty()) DebugLog("from: " + message.from);
  if (!message.link.empty()) DebugLog("link: " + message.link);
  if (!message.data.empty()) {
    DebugLog("data:");
    for (const auto& [key, value] : message.data) DebugLog("  " + key + ": " + value);
  }
}

void Duskling_Analytics::OnTokenReceived(const std::string& token) {
  DebugLog("Received Registration Token: " + token);
}

// Events

void Duskling_Analytics::Gated(std::string_view event) {
  if (isFirebaseInitialized) Service().LogEvent(event);
}

// This event and the next four do not test isFirebaseInitialized, so they reach the service even
// before the start-up has finished. Their parameters, where present, are fixed values.
void Duskling_Analytics::AnalyticsLogin() {
  DebugLog("Logging a login event.");
  Service().LogEvent("login");
}

void Duskling_Analytics::AnalyticsProgress() {
  DebugLog("Logging a progress event.");
  // Widening keeps the float's rounding, so about 0.400000006 is sent rather than 0.4.
  Service().LogEvent("progress", Parameter("percent", double(0.4f)));
}

void Duskling_Analytics::AnalyticsScore() {
  DebugLog("Logging a post-score event.");
  Service().LogEvent("post_score", Parameter("score", 42));
}

void Duskling_Analytics::AnalyticsGroupJoin() {
  DebugLog("Logging a group join event.");
  Service().LogEvent("join_group", Parameter("group_id", "spoon_welders"));
}

void Duskling_Analytics::AnalyticsLevelUp() {
  DebugLog("Logging a level up event.");
  Service().LogEvent("level_up", {{"level", 5}, {"character", "mrspoon"}, {"hit_accuracy", double(3.14f)}});
}

void Duskling_Analytics::Splash_Screen_Event() { Gated("Splash_Screen"); }
void Duskling_Analytics::Main_Menu_Screen_Event() { Gated("Main_Menu_Screen"); }
// The service tells events apart by their exact text, so changing a spelling, here or in
// "GamePasued_Screen", would start a separate event in the reports.
void Duskling_Analytics::Character_Selection_Screen_Event() { Gated("Caharcter_Selection_Screen"); }
void Duskling_Analytics::Loading_Screen_Event() { Gated("Loading_Screen"); }
// The connectivity gate calls this at each failing check that finds isInternetAvailable already
// false, so a long outage repeats the event about every 3 s once analytics is up.
void Duskling_Analytics::NoInternet_Screen_Event() { Gated("NoInternet_Screen_Event"); }
void Duskling_Analytics::Gameplay_Screen_Event() { Gated("Gameplay_Screen"); }
void Duskling_Analytics::GameComplete_Screen_Event() { Gated("GameComplete_Screen"); }
void Duskling_Analytics::GameFailed_Screen_Event() { Gated("GameFailed_Screen"); }
void Duskling_Analytics::GamePaused_Screen_Event() { Gated("GamePasued_Screen"); }
void Duskling_Analytics::Shop_Screen_Event() { Gated("Shop_Screen"); }
void Duskling_Analytics::Setting_Screen_Event() { Gated("Setting_Screen"); }
void Duskling_Analytics::Exit_Screen_Event() { Gated("Exit_Screen"); }
void Duskling_Analytics::Garage_Screen_Event() { Gated("Garage_Screen"); }
void Duskling_Analytics::LevelSelection_Screen_Event() { Gated("LevelSelection_Screen"); }
void Duskling_Analytics::Mode_Screen_Event() { Gated("Mode_Screen"); }
void Duskling_Analytics::Weather_Screen_Event() { Gated("Weather_Screen"); }
void Duskling_Analytics::Enviorment_Screen_Event() { Gated("Enviorment_Screen"); }
void Duskling_Analytics::Difficulity_Screen_Event() { Gated("Difficulity_Screen"); }
void Duskling_Analytics::Carrer_Modes_Event() { Gated("Carrer_Mode"); }
void Duskling_Analytics::Cargo_Modes_Event() { Gated("Cargo_Mode"); }

// Shares the name "level_up" with AnalyticsLevelUp but carries the level alone. The number is sent
// unchanged, without the + 1 that LevelEventName applies.
void Duskling_Analytics::LevelNumber_Event(int levelnumber) {
  if (isFirebaseInitialized) Service().LogEvent("level_up", Parameter("level", levelnumber));
}

// Uses the same event name as AnalyticsScore, so both appear under "post_score" in the reports.
void Duskling_Analytics::Score_Event(int score) {
  if (isFirebaseInitialized) Service().LogEvent("post_score", Parameter("score", score));
}

// The level is part of the event name, not a parameter, so each level becomes an event of its own:
// LevelNumber 0 sends "Level1Start".
void Duskling_Analytics::Modes_Start_Level_Event(int LevelNumber) {
  if (!isFirebaseInitialized) return;
  std::string name = LevelEventName(LevelNumber, "Start");
  Service().LogEvent(name);
  DebugLog(name);
}

// LevelNumber 0 sends "Level1End", the partner of "Level1Start". Pass the same index to both
// calls, or the pair will not match. Unlike the start event, this one writes no debug line.
void Duskling_Analytics::Modes_End_Level_Event(int LevelNumber) {
  if (isFirebaseInitialized) Service().LogEvent(LevelEventName(LevelNumber, "End"));
}

}  // namespace game
