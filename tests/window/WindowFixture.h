#pragma once
// An engine with an open window on the private X server.
#include <SDL2/SDL.h>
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
  virtual platform::window::WindowOptions Options() const { return {1280, 720}; }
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
    ASSERT_TRUE(host->Open(Options(), error)) << error;
  }
  void TearDown() override { engine.reset(); }

  platform::Scene& LoadScene(const std::string& name, platform::SceneBuildStep build) {
    engine->scenes().Register(name, std::move(build));
    engine->scenes().LoadScene(name);
    engine->Frame();
    return engine->scenes().GetActiveScene();
  }
  // A left button press or release at `at` (screen pixels, y up), queued as SDL brings the mouse's.
  void PushMouseButton(platform::Vector2 at, bool down) const {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(at.x);
    e.button.y = engine->app().screenHeight - 1 - int(at.y);
    SDL_PushEvent(&e);
  }
  // A key going down or up, queued as SDL brings the keyboard's.
  static void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
  // A left click at `at`: the press and the release each seen by the game for two frames.
  void ClickAt(platform::Vector2 at) {
    for (bool down : {true, false}) {
      PushMouseButton(at, down);
      engine->RunFrames(2);
    }
    engine->RunFrames(2);
  }
  // Where a test may leave pictures for a person to look at.
  static std::string OutputPath(const std::string& file) { return ::testing::TempDir() + file; }

  std::unique_ptr<platform::Engine> engine;
  // Belongs to the engine, so it must not be used once TearDown has reset that.
  platform::window::WindowHost* host = nullptr;
};

}  // namespace window_tests
