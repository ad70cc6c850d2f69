#pragma once
// The local analytics and push-messaging service: dependency check, events with parameters,
// user properties and id, session timeout, reset, app instance id, message and token handlers,
// topics, notification permission, the registration token and its register-at-start setting.
// Asynchronous answers are Tasks finished on the main thread in a later frame.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/sdk/SdkEvent.h"
#include "platform/sdk/SdkOptions.h"
#include "platform/sdk/Task.h"

namespace platform::sdk {

class SdkSystem;
class Json;

struct Parameter {
  Parameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  Parameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
  Parameter(std::string name, int value) : name(std::move(name)), value(int64_t(value)) {}
  Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
  std::string name;
  std::variant<std::string, int64_t, double> value;
  bool operator==(const Parameter&) const = default;
};

struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;
};

struct PushNotification {
  std::string title;
  std::string body;
  std::optional<std::string> androidChannelId;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::string from;
  std::string link;
  std::vector<std::pair<std::string, std::string>> data;  // in the order they were sent
  std::string messageId;
};

class Analytics {
 public:
  explicit Analytics(SdkSystem& system);

  Task<DependencyStatus> CheckAndFixDependenciesAsync();

  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserProperty(std::string_view name, std::string_view value);
  void SetUserId(std::string_view id);
  void SetSessionTimeoutDuration(double seconds);
  // Events are dropped while collection is off.
  void LogEvent(std::string_view name, std::vector<Parameter> parameters = {});
  void LogEvent(std::string_view name, Parameter parameter) {
    LogEvent(name, std::vector<Parameter>{std::move(parameter)});
  }
  void ResetAnalyticsData();
  Task<std::string> GetAnalyticsInstanceIdAsync();

  // Push messaging. Messages that arrive while nobody listens wait for the first handler.
  [[nodiscard]] Connection OnMessageReceived(SdkEvent<const PushMessage&>::Handler handler);
  [[nodiscard]] Connection OnTokenReceived(SdkEvent<const std::string&>::Handler handler);
  Task<> SubscribeAsync(std::string_view topic);
  Task<> UnsubscribeAsync(std::string_view topic);
  Task<> RequestPermissionAsync();
  Task<std::string> GetTokenAsync();
  Task<> DeleteTokenAsync();
  bool TokenRegistrationOnInitEnabled() const { return tokenOnInit_; }
  void SetTokenRegistrationOnInitEnabled(bool enabled);

  // Push messages from JSON: one message object or an array of them (see the bottom of this
  // file). Bad JSON is logged and delivers nothing; returns the number of messages accepted.
  int DeliverPushJson(std::string_view text);

  // What the game has sent, for tests and scripts.
  const std::vector<LoggedEvent>& events() const { return events_; }
  const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
  const std::string& userId() const { return userId_; }
  double sessionTimeout() const { return sessionTimeout_; }
  bool collectionEnabled() const { return collectionEnabled_; }
  const std::set<std::string>& topics() const { return topics_; }
  size_t messageHandlerCount() const { return messageReceived_.size(); }

 private:
  Task<> TopicTask(std::string_view kind, std::string topic, bool subscribe);
  void DeliverPending();
  void DeliverToken();
  void ReadPushFileOnce();
  std::optional<PushMessage> MessageFrom(const Json& value, size_t index);
  static Json MessageJson(const PushMessage& message);
  std::string InstanceId();

  SdkSystem& system_;
  std::vector<LoggedEvent> events_;
  std::map<std::string, std::string> userProperties_;
  std::string userId_;
  double sessionTimeout_ = 1800;
  bool collectionEnabled_ = true;
  std::set<std::string> topics_;
  bool tokenOnInit_ = true;
  std::string token_;
  bool tokenDelivered_ = false;
  bool pushFileRead_ = false;
  std::vector<PushMessage> pending_;
  bool deliveryScheduled_ = false;
  SdkEvent<const PushMessage&> messageReceived_;
  SdkEvent<const std::string&> tokenReceived_;
};

// Push file format:
//   [{"from": "/topics/TestTopic", "link": "https://example.org",
//     "notification": {"title": "Night shift", "body": "The baby is awake", "android": {"channel_id": "news"}},
//     "data": {"level": "3", "reason": "comeback"}, "message_id": "m1"}]
// Every member is optional. Data values are strings; other values are kept as their JSON text.

}  // namespace platform::sdk
