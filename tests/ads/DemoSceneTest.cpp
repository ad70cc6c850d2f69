// The headless demonstration: a start scene with the façade, the integration, analytics and the
// gate, run for a few seconds with the journal written to the state folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fixtures/AdsDemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"

namespace {

// What is kept of one demo run: everything is copied in here because the engine and its state
// folder are both gone by the time the tests look.
struct DemoRun {
  std::vector<std::string> log;
  std::vector<std::string> journal;
  bool panelShown = false;

  bool Logged(const std::string& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }
  // Matches the raw text of a journal line, so it holds only while the writer puts the service key
  // directly before the kind key, with no spaces between them.
  bool Journaled(const std::string& service, const std::string& kind) const {
    std::string needle = "\"service\":\"" + service + "\",\"kind\":\"" + kind + "\"";
    for (const std::string& line : journal)
      if (line.find(needle) != std::string::npos) return true;
    return false;
  }
};

DemoRun RunDemo(bool online) {
  // Process id and mode keep parallel runs apart, and a folder left by an earlier run is removed
  // so that no old journal lines are counted.
  std::string dir = testing::TempDir() + "/ads-demo-" + std::to_string(getpid()) + (online ? "-online" : "-offline");
  std::filesystem::remove_all(dir);
  platform::EngineOptions options;
  options.dataDir = dir;
  options.online = online;
  options.consoleLog = false;
  DemoRun run;
  {
    // The engine lives only in this inner block. The log lines and the panel state must be read
    // inside it, and the journal is read after the engine has been destroyed.
    platform::Engine engine(options);
    platform::CurrentLog().ClearCapture();
    platform::PlayerPrefs::SetInt("Privacy Policy Accepted", 1);  // consented in an earlier run
    engine.scenes().Register("AdsDemo", fixtures::BuildAdsDemoScene);
    engine.scenes().LoadScene("AdsDemo");
    engine.RunSeconds(6);
    for (const auto& line : platform::CurrentLog().lines()) run.log.push_back(line.text);
    // The result of Find is used without a check, so the scene must contain an object of this
    // name, active or not.
    run.panelShown = engine.scenes().GetActiveScene().Find("NoInternetPanel")->activeSelf();
  }
  std::ifstream file(dir + "/state/sdk-journal.jsonl");
  for (std::string line; std::getline(file, line);) run.journal.push_back(line);
  std::filesystem::remove_all(dir);
  return run;
}

TEST(DemoSceneTest, OnlineStartsAdsAnalyticsAndAttributionWithinSeconds) {
  DemoRun run = RunDemo(true);
  for (const char* line : {"Initialized called", "Start called", "Start finished", "Firebase Messaging Initialized",
                           "SubscribeAsync completed"})
    EXPECT_TRUE(run.Logged(line)) << line;
  EXPECT_FALSE(run.panelShown);
  for (auto [service, kind] : {std::pair{"attribution", "initialize"},
                               {"ads", "initialize"},
                               {"ads", "initialized"},
                               {"analytics", "user_id"},
                               {"analytics", "subscribe"}})
    EXPECT_TRUE(run.Journaled(service, kind)) << service << " " << kind;
}

TEST(DemoSceneTest, OfflineShowsThePanelAndStartsNothing) {
  DemoRun run = RunDemo(false);
  EXPECT_TRUE(run.panelShown);
  EXPECT_FALSE(run.Logged("Initialized called"));
  // Session entries of the SDK itself are the one kind allowed offline.
  for (const std::string& line : run.journal)
    EXPECT_NE(line.find(R"("service":"sdk","kind":"session")"), std::string::npos) << "nothing was started: " << line;
}

}  // namespace
