// Script commands for the local SDK services: closing a full-screen ad as the player would,
// delivering a push message, and counting what the game sent them.
//   expect_event NAME [COUNT]   analytics events NAME (or journal entries "service.kind") since
//                               the last mark: at least one, or exactly COUNT
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkSystem.h"

namespace app {

namespace {
using platform::sdk::Json;

bool Matches(const Json& entry, const std::string& name) {
  auto field = [&](const char* key) {
    const Json* value = entry.Find(key);
    return value ? value->AsString() : std::string();
  };
  size_t dot = name.find('.');
  if (dot != std::string::npos) return field("service") == name.substr(0, dot) && field("kind") == name.substr(dot + 1);
  return field("service") == "analytics" && field("kind") == "event" && field("name") == name;
}

// Entries named `name` among the journal lines written since the last mark that are still kept.
int CountSinceMark(ScriptContext& c, const std::string& name) {
  const platform::sdk::Journal& journal = platform::sdk::Sdk().journal();
  size_t since = std::min(journal.lines().size(), journal.written() - std::min(journal.written(), c.journalMark));
  int count = 0;
  for (auto it = journal.lines().end() - long(since); it != journal.lines().end(); ++it) {
    std::string error;
    std::optional<Json> entry = Json::Parse(*it, error);
    if (entry && Matches(*entry, name)) ++count;
  }
  return count;
}

void ExpectEvent(ScriptContext& c, const ScriptLine& line) {
  const std::string& name = line.args[0];
  int count = CountSinceMark(c, name);
  if (line.args.size() == 1) {
    if (count == 0) c.Expected(line, "an event \"" + name + "\"", "none since the last mark");
    return;
  }
  int expected = c.ParseInt(line, line.args[1], 0);
  if (count != expected)
    c.Expected(line, line.args[1] + " events \"" + name + "\"", std::to_string(count) + " since the last mark");
}
}  // namespace

void RegisterSdkCommands() {
  ScriptRunner::Register("expect_event", 1, 2, ExpectEvent);
  ScriptRunner::Register("close_ad", 0, 0, [](ScriptContext& c, const ScriptLine& line) {
    platform::sdk::AdMediation& ads = platform::sdk::Sdk().ads();
    if (!ads.IsFullscreenOpen()) c.Expected(line, "a full-screen ad to close", "none open");
    ads.CloseFullscreen();
    c.Frames(1);
  });
  ScriptRunner::Register("push", 1, 1, [](ScriptContext& c, const ScriptLine& line) {
    std::ifstream file(line.args[0]);
    if (!file) c.Malformed(line, "cannot read the push message file \"" + line.args[0] + "\"");
    std::stringstream text;
    text << file.rdbuf();
    platform::sdk::Sdk().analytics().DeliverPushJson(text.str());
    c.Frames(1);
  });
}

}  // namespace app
