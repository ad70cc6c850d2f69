#pragma once
// A fresh engine per test: in-memory preferences, no log file, quiet console.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    platform::EngineOptions options;
    options.persistentPrefs = false;
    options.fileLog = false;
    options.consoleLog = false;
    options.online = true;
    engine = std::make_unique<platform::Engine>(options);
    platform::CurrentLog().ClearCapture();
  }
  ~EngineTest() override { engine.reset(); }

  // Registers a scene built by `build`, loads it and runs the frame that activates it.
  platform::Scene& LoadScene(const std::string& name, platform::SceneBuildStep build) {
    engine->scenes().Register(name, std::move(build));
    engine->scenes().LoadScene(name);
    engine->Frame();
    return engine->scenes().GetActiveScene();
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : platform::CurrentLog().lines())
      if (line.text == text) return true;
    return false;
  }

  std::unique_ptr<platform::Engine> engine;
};

}  // namespace testing_support
