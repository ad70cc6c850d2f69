// Script commands for the local SDK services: closing a full-screen ad as the player would, and
// delivering a push message.
#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkSystem.h"

namespace app {

void CloseAdDirectly(ScriptContext& c, const ScriptLine& line) {
  platform::sdk::AdMediation& ads = platform::sdk::Sdk().ads();
  if (!ads.IsFullscreenOpen()) c.Expected(line, "a full-screen ad to close", "none open");
  ads.CloseFullscreen();
  c.Frames(1);
}

void RegisterSdkCommands() {
  ScriptRunner::Register("close_ad", 0, 0, CloseAdDirectly);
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
