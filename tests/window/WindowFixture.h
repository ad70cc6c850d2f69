/*
 * Gives each test its own engine with an open 1280 x 720 window. Setup first makes sure the
 * virtual display is running, because opening the window depends on the environment it sets, then
 * creates the engine and opens its window host. Tests load scenes through the engine, and teardown
 * destroys it.
 */
#pragma once
// An engine with an open window on the private X server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VirtualDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/window/Screenshot.h"
#include "platform/window/WindowHost.h"

namespace window_tests {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_FALSE(VirtualDisplay(&error).empty()) << error;
    platform::EngineOptions options;
    options.headless = false;
    options.persistentPrefs = false;
    options.fileLog = false;
    options.consoleLog = false;
    options.online = true;
    engine = std::make_unique<platform::Engine>(options);
    host = &engine->System<platform::window::WindowHost>();
    ASSERT_TRUE(host->Open({1280, 720}, error)) << error;
  }
  void TearDown() override { engine.reset(); }

  platform::Scene& LoadScene(const std::string& name, platform::SceneBuildStep build) {
    engine->scenes().Register(name, std::move(build));
    engine->scenes().LoadScene(name);
    // One frame runs before the scene is returned.
    engine->Frame();
    return engine->scenes().GetActiveScene();
  }
  // Where a test may leave pictures for a person to look at.
  static std::string OutputPath(const std::string& file) { return ::testing::TempDir() + file; }

  std::unique_ptr<platform::Engine> engine;
  // Belongs to the engine, so it must not be used once TearDown has reset that.
  platform::window::WindowHost* host = nullptr;
};

}  // namespace window_tests
