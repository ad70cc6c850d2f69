#pragma once
// The whole game on a data folder of its own, started again as often as a test likes: what one
// start keeps on disk, the next one finds. The folder goes with the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "scenes/SceneList.h"

namespace testing_support {

class RestartedGameTest : public ::testing::Test {
 protected:
  std::string dir = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                    std::to_string(::getpid());
  void SetUp() override { std::filesystem::remove_all(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // A fresh start on `dir`, every scene registered, offline, quiet.
  std::unique_ptr<platform::Engine> StartGame() const {
    platform::EngineOptions options;
    options.dataDir = dir;
    options.fileLog = options.consoleLog = false;
    options.online = false;
    auto engine = std::make_unique<platform::Engine>(options);
    scenes::RegisterAll(engine->scenes());
    return engine;
  }
};

}  // namespace testing_support
