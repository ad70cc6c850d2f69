/*
 * Gathers analytics events and user details in memory and simulates push messaging: a token, topic
 * subscriptions, and messages parsed from JSON text or a configured file. Settings and events are
 * handled at once, while the operations that return a task, and the deliveries to handlers, are
 * posted to the SDK system with a delay and finish in a later callback. Incoming messages go
 * through a pending queue that is held until a message handler exists, then leave it spaced apart.
 * The token is created on first need and shared by the event delivery and the explicit request.
 * Posted callbacks capture this object, so it must still exist when they run.
 */
#include "platform/sdk/Analytics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/sdk/Json.h"
#include "platform/sdk/SdkSystem.h"

namespace platform::sdk {

namespace {

constexpr const char* kInstanceIdKey = "__sdk.appInstanceId";
constexpr double kPushSpacing = 0.5;
// 1,048,576 bytes; the error text in ReadPushFileOnce spells this limit out as 1 MiB, so the two
// have to change together.
constexpr std::uintmax_t kMaxPushFileBytes = 1u << 20;
constexpr size_t kMaxDataKeyBytes = 1024;
constexpr double kTokenRetry = 5.0;

// Accepts 1 to 900 bytes of ASCII letters, digits and - _ . ~ %. A slash is refused, so TopicTask
// has to strip the "/topics/" prefix before asking. The ranges are written out so that the result
// doesn't depend on the locale.
bool ValidTopic(std::string_view topic) {
  if (topic.empty() || topic.size() > 900) return false;
  return std::all_of(topic.begin(), topic.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~' || c == '%';
  });
}

// Builds a two-level error: the outer one has a general message and the code None, and its single
// inner error carries the real message and code. TopicTask relies on that inner entry when it
// reads inner.front().
TaskError Wrapped(std::string message, MessagingError code) {
  return TaskError{"One or more errors occurred.", MessagingError::None, {TaskError{std::move(message), code, {}}}};
}

// The generic lambda is compiled for each type the variant can hold, so a new parameter type also
// needs a Json constructor that takes it.
Json ParameterValue(const Parameter& parameter) {
  return std::visit([](const auto& v) { return Json(v); }, parameter.value);
}

}  // namespace

Analytics::Analytics(SdkSystem& system) : system_(system) {}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
  // The callback works on a copy of the source, and setting the result there completes the task
  // returned here; the other task methods use the same pattern.
  TaskSource<DependencyStatus> source;
  system_.Record("analytics", "dependency_check");
  system_.Post(
      [this, source]() mutable {
        // Read when the callback runs, not when the check was requested, so the status in force at
        // that later moment is the one reported.
        DependencyStatus status = system_.options().analyticsStatus;
        system_.Record("analytics", "dependency_status", Json::Object{{"status", DependencyStatusName(status)}});
        source.SetResult(status);
      },
      system_.Latency() * 0.5);
  return source.task();
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  system_.Record("analytics", "collection", Json::Object{{"enabled", enabled}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties_[std::string(name)] = std::string(value);
  system_.Record("analytics", "user_property", Json::Object{{"name", name}, {"value", value}});
}

void Analytics::SetUserId(std::string_view id) {
  userId_ = std::string(id);
  system_.Record("analytics", "user_id", Json::Object{{"id", id}});
}

void Analytics::SetSessionTimeoutDuration(double seconds) {
  sessionTimeout_ = seconds;
  system_.Record("analytics", "session_timeout", Json::Object{{"seconds", seconds}});
}

void Analytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
  // While collection is off an event is dropped entirely: it is neither recorded nor kept in the
  // list, and turning collection on later doesn't bring it back.
  if (!collectionEnabled_) return;
  Json params = Json::Object{};
  for (const Parameter& p : parameters) params.Set(p.name, ParameterValue(p));
  system_.Record("analytics", "event", Json::Object{{"name", name}, {"params", params}});
  // The parameters are moved only here, after the loop above has read them into the record.
  events_.push_back({std::string(name), std::move(parameters)});
}

void Analytics::ResetAnalyticsData() {
  userProperties_.clear();
  userId_.clear();
  // With the stored id gone, the next InstanceId call finds an empty string and makes a new one.
  // The push token, the topics and the collection switch are left as they are.
  PlayerPrefs::DeleteKey(kInstanceIdKey);
  system_.Record("analytics", "reset");
}

// Creates the id on first use and stores it in the preferences, so later calls return the same one
// until ResetAnalyticsData deletes the key.
std::string Analytics::InstanceId() {
  std::string id = PlayerPrefs::GetString(kInstanceIdKey, "");
  if (id.empty()) {
    id = RandomId(32);
    PlayerPrefs::SetString(kInstanceIdKey, id);
  }
  return id;
}

Task<std::string> Analytics::GetAnalyticsInstanceIdAsync() {
  TaskSource<std::string> source;
  system_.Post([this, source]() mutable { source.SetResult(InstanceId()); }, system_.Latency() * 0.5);
  return source.task();
}

// Push messaging

Connection Analytics::OnMessageReceived(SdkEvent<const PushMessage&>::Handler handler) {
  // The handler is added before anything is delivered, because DeliverPending does nothing while
  // there are no handlers. The file is read on this first registration; the DeliverPending call
  // after it covers messages that were queued earlier through DeliverPushJson.
  Connection connection = messageReceived_.Add(std::move(handler));
  ReadPushFileOnce();
  DeliverPending();
  return connection;
}

Connection Analytics::OnTokenReceived(SdkEvent<const std::string&>::Handler handler) {
  Connection connection = tokenReceived_.Add(std::move(handler));
  if (tokenOnInit_ && !tokenDelivered_) DeliverToken();
  return connection;
}

void Analytics::DeliverToken() {
  // Set before the token has gone out, so that another handler or
  // SetTokenRegistrationOnInitEnabled can't start a second delivery while this one is waiting.
  tokenDelivered_ = true;
  system_.Post(
      [this] {
        if (!system_.online()) {
          // Offline, the flag is given back so that a new registration may start a delivery. The
          // retry therefore checks it again, along with whether anyone is still listening, before
          // starting its own.
          tokenDelivered_ = false;
          system_.Post(
              [this] {
                if (!tokenDelivered_ && !tokenReceived_.empty()) DeliverToken();
              },
              kTokenRetry);
          return;
        }
        // GetTokenAsync may have made the token already; whichever runs first creates it and the
        // other reuses it. Handlers get the whole token, while the record gets the masked form.
        if (token_.empty()) token_ = RandomId(40);
        system_.Record("analytics", "token", Json::Object{{"token", MaskSecret(token_)}});
        tokenReceived_.Invoke(token_);
      },
      system_.Latency());
}

void Analytics::SetTokenRegistrationOnInitEnabled(bool enabled) {
  tokenOnInit_ = enabled;
  system_.Record("analytics", "token_registration_on_init", Json::Object{{"enabled", enabled}});
  if (enabled && !tokenDelivered_ && !tokenReceived_.empty()) DeliverToken();
}

// Shared by subscribing and unsubscribing. The texts are copied into the callback because the
// caller's views may be gone by the time it runs.
Task<> Analytics::TopicTask(std::string_view kind, std::string topic, bool subscribe) {
  TaskSource<> source;
  system_.Post(
      [this, source, kind = std::string(kind), topic = std::move(topic), subscribe]() mutable {
        // "/topics/" is 8 characters, so "/topics/news" and "news" both become "news" in the topic
        // set, while the record keeps the spelling the caller used. A bare "/topics/" leaves an
        // empty name, which ValidTopic refuses.
        std::string name = topic.rfind("/topics/", 0) == 0 ? topic.substr(8) : topic;
        std::optional<TaskError> error;
        // The name is checked before the connection, so a bad name gives InvalidTopicName even
        // when offline.
        if (!ValidTopic(name))
          error = Wrapped("Invalid topic name \"" + topic + "\"", MessagingError::InvalidTopicName);
        else if (!system_.online())
          error = Wrapped("The messaging service is not reachable", MessagingError::ServiceUnavailable);
        Json fields = Json::Object{{"topic", topic}, {"result", error ? "failed" : "completed"}};
        if (error) {
          fields.Set("error", error->inner.front().message);
          system_.Record("analytics", kind, fields);
          // The error is moved out last, after its message has been copied into the record.
          source.SetError(std::move(*error));
          return;
        }
        if (subscribe)
          topics_.insert(name);
        else
          topics_.erase(name);
        system_.Record("analytics", kind, fields);
        source.SetDone();
      },
      system_.Latency());
  return source.task();
}

Task<> Analytics::SubscribeAsync(std::string_view topic) { return TopicTask("subscribe", std::string(topic), true); }
Task<> Analytics::UnsubscribeAsync(std::string_view topic) {
  return TopicTask("unsubscribe", std::string(topic), false);
}

Task<> Analytics::RequestPermissionAsync() {
  TaskSource<> source;
  system_.Post(
      [this, source]() mutable {
        system_.Record("analytics", "permission", Json::Object{{"result", "granted"}});
        source.SetDone();
      },
      system_.Latency() * 0.5);
  return source.task();
}

Task<std::string> Analytics::GetTokenAsync() {
  TaskSource<std::string> source;
  system_.Post(
      [this, source]() mutable {
        if (!system_.online()) {
          system_.Record("analytics", "get_token", Json::Object{{"result", "failed"}});
          source.SetError(Wrapped("The messaging service is not reachable", MessagingError::ServiceUnavailable));
          return;
        }
        if (token_.empty()) token_ = RandomId(40);
        system_.Record("analytics", "get_token", Json::Object{{"result", "completed"}, {"token", MaskSecret(token_)}});
        source.SetResult(token_);
      },
      system_.Latency());
  return source.task();
}

Task<> Analytics::DeleteTokenAsync() {
  TaskSource<> source;
  system_.Post(
      [this, source]() mutable {
        if (!system_.online()) {
          system_.Record("analytics", "delete_token", Json::Object{{"result", "failed"}});
          source.SetError(Wrapped("The messaging service is not reachable", MessagingError::ServiceUnavailable));
          return;
        }
        // The next request for a token finds this empty and makes a new one.
        token_.clear();
        system_.Record("analytics", "delete_token", Json::Object{{"result", "completed"}});
        source.SetDone();
      },
      system_.Latency());
  return source.task();
}

// Push messages from JSON

void Analytics::ReadPushFileOnce() {
  const std::string& path = system_.options().pushFile;
  if (pushFileRead_ || path.empty()) return;
  // Set before the checks, so a file that is missing, too large or malformed is reported once and
  // not tried again at the next registration. An empty path returns earlier and leaves the flag
  // clear.
  pushFileRead_ = true;
  // A FIFO or a device in its place would block the game or feed it without end.
  std::error_code ec;
  // With an error code passed, a failed type query gives false and a failed size query gives the
  // largest possible value, so both end up in this refusal instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxPushFileBytes) {
    Debug::LogError("cannot read the push file " + path + ": not a regular file of at most 1 MiB");
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogError("cannot read the push file " + path);
    return;
  }
  std::stringstream text;
  text << file.rdbuf();
  DeliverPushJson(text.str());
}

// Takes one message object or an array of them and returns how many were accepted into the queue,
// which isn't the number handed to handlers. Bad JSON or another top-level type gives 0; a bad
// entry in an array is skipped and the rest still count.
int Analytics::DeliverPushJson(std::string_view text) {
  std::string error;
  std::optional<Json> document = Json::Parse(text, error);
  if (!document) {
    Debug::LogWarning("push messages not delivered: bad JSON, " + error);
    return 0;
  }
  if (!document->IsObject() && !document->IsArray()) {
    Debug::LogWarning("push messages not delivered: expected a message object or an array of them");
    return 0;
  }
  Json::Array items = document->IsArray() ? document->AsArray() : Json::Array{*document};
  int accepted = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // Positions in warnings count from 1, so the first array entry is "push message 1".
    if (std::optional<PushMessage> message = MessageFrom(items[i], i + 1)) {
      pending_.push_back(std::move(*message));
      ++accepted;
    }
  }
  DeliverPending();
  return accepted;
}

namespace {
// Data values are text; a number is taken as its text, anything else is skipped like a key
// that is empty, over-long or holds a NUL byte.
std::optional<std::string> DataText(const std::string& where, const std::string& key, const Json& item) {
  std::string problem;
  if (key.empty() || key.size() > kMaxDataKeyBytes || key.find('\0') != std::string::npos)
    problem = "a data key of " + std::to_string(key.size()) + " bytes is not one a message can carry";
  else if (!item.IsString() && !item.IsNumber())
    problem = "data \"" + key + "\" should be a string";
  // A string is returned without JSON quotes; a number goes through Dump, so 5 becomes the text
  // "5".
  if (problem.empty()) return item.IsString() ? item.AsString() : item.Dump();
  Debug::LogWarning(where + ": " + problem + "; skipped");
  return std::nullopt;
}
}  // namespace

// Only a value that isn't an object rejects the whole message. Inside an object, a faulty or
// unknown member is logged and left out, and the remaining members are still used.
std::optional<PushMessage> Analytics::MessageFrom(const Json& value, size_t index) {
  std::string where = "push message " + std::to_string(index);
  if (!value.IsObject()) {
    Debug::LogWarning(where + " is not an object; skipped");
    return std::nullopt;
  }
  // A member of the wrong type is skipped, not turned into text.
  auto text = [&](const Json& v, const std::string& member) -> std::optional<std::string> {
    if (v.IsString()) return v.AsString();
    Debug::LogWarning(where + ": \"" + member + "\" should be a string; skipped");
    return std::nullopt;
  };
  PushMessage message;
  for (const auto& [name, member] : value.AsObject()) {
    if (name == "from") {
      message.from = text(member, name).value_or("");
    } else if (name == "link") {
      message.link = text(member, name).value_or("");
    } else if (name == "message_id") {
      message.messageId = text(member, name).value_or("");
    } else if (name == "notification" && member.IsObject()) {
      PushNotification notification;
      if (const Json* title = member.Find("title")) notification.title = text(*title, "title").value_or("");
      if (const Json* body = member.Find("body")) notification.body = text(*body, "body").value_or("");
      if (const Json* android = member.Find("android"); android && android->IsObject())
        if (const Json* channel = android->Find("channel_id")) notification.androidChannelId = text(*channel, "channel_id");
      // Set even when the object had no title or body, so handlers can tell an empty notification
      // from none.
      message.notification = std::move(notification);
    } else if (name == "data" && member.IsObject()) {
      for (const auto& [key, item] : member.AsObject())
        if (std::optional<std::string> itemText = DataText(where, key, item)) message.data.emplace_back(key, *itemText);
    } else {
      // Also reached by "notification" or "data" when their value isn't an object.
      Debug::LogWarning(where + ": member \"" + name + "\" ignored");
    }
  }
  return message;
}

// Without a handler the queue is kept for the next registration to deliver.
void Analytics::DeliverPending() {
  if (pending_.empty() || messageReceived_.empty()) return;
  double delay = 0;
  for (PushMessage& message : pending_) {
    // Grows before each post, so three messages go out after 0.5, 1.0 and 1.5, in queue order.
    delay += kPushSpacing;
    system_.Post(
        [this, message = std::move(message)] {
          Json fields = MessageJson(message);
          // Counted at delivery, so it reflects the handlers present then, not those present when
          // the message was queued.
          fields.Set("handlers", int64_t(messageReceived_.size()));
          system_.Record("analytics", "push", fields);
          messageReceived_.Invoke(message);
        },
        delay);
  }
  pending_.clear();
}

// Builds the record of a delivered message in the member names MessageFrom reads, leaving out
// empty texts, an absent notification and empty data.
Json Analytics::MessageJson(const PushMessage& message) {
  Json fields = Json::Object{};
  if (!message.messageId.empty()) fields.Set("message_id", message.messageId);
  if (!message.from.empty()) fields.Set("from", message.from);
  if (!message.link.empty()) fields.Set("link", message.link);
  if (message.notification) {
    Json notification = Json::Object{{"title", message.notification->title}, {"body", message.notification->body}};
    if (message.notification->androidChannelId)
      notification.Set("android", Json::Object{{"channel_id", *message.notification->androidChannelId}});
    fields.Set("notification", notification);
  }
  Json data = Json::Object{};
  for (const auto& [key, value] : message.data) data.Set(key, value);
  if (!message.data.empty()) fields.Set("data", data);
  return fields;
}

}  // namespace platform::sdk
