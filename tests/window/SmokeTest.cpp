// The game binary in a real window on the private X server: every scene comes up, runs a few
// seconds, writes a screenshot that is not one flat colour, and the process exits 0. The game's
// scenes run in the shipped binary, the fixtures in the test host.
#include <spawn.h>
#include <sys/wait.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "VirtualDisplay.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screenshot.h"
#include "scenes/SceneList.h"
#include "tests/fixtures/FixtureScenes.h"

extern char** environ;

namespace window_tests {
namespace {

int RunGame(const std::vector<std::string>& args, std::string binary = NIGHTSITTER_BINARY) {
  std::vector<char*> argv;
  argv.push_back(binary.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A folder no other run shares: checkouts on the machine run this test at the same time, and
// process ids repeat across their sandboxes.
std::string UniqueFolder(const std::string& prefix) {
  std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder like " << pattern;
  return pattern;
}

platform::window::Picture LoadPng(const std::string& path) {
  platform::window::Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return {};
  p.rgb.assign(data, data + size_t(p.width) * size_t(p.height) * 3);
  stbi_image_free(data);
  return p;
}

struct SceneInfo {
  std::string name;
  bool drawsSomething;
  std::string binary;
};

bool IsGameScene(const std::string& name) {
  for (const scenes::NamedScene& scene : scenes::GameScenes())
    if (scene.name == name) return true;
  return false;
}

// The build's scenes, and whether each has anything to draw once loaded.
std::vector<SceneInfo> RegisteredScenes() {
  platform::EngineOptions options;
  options.persistentPrefs = false;
  options.fileLog = false;
  options.consoleLog = false;
  options.online = false;
  platform::Engine engine(options);
  fixtures::RegisterWithFixtures(engine.scenes());
  std::vector<SceneInfo> found;
  for (int i = 0; i < engine.scenes().sceneCountInBuildSettings(); ++i) {
    std::string name = engine.scenes().NameOf(i);
    engine.scenes().LoadScene(name);
    engine.RunFrames(2);
    bool interface = false;
    if (auto* ui = engine.FindSystem<platform::UISystem>())
      for (const platform::UICanvasLayer& layer : ui->Snapshot()) interface = interface || !layer.items.empty();
    found.push_back({name, interface || !platform::RenderWorld::Of(engine).renderers().empty(),
                     IsGameScene(name) ? NIGHTSITTER_BINARY : NIGHTSITTER_TEST_HOST});
  }
  return found;
}

TEST(Smoke, EverySceneRunsInAWindowAndExitsCleanly) {
  std::string error;
  ASSERT_FALSE(VirtualDisplay(&error).empty()) << error;
  std::string root = UniqueFolder("window-smoke");
  std::vector<SceneInfo> scenes = RegisteredScenes();
  ASSERT_FALSE(scenes.empty());
  for (const SceneInfo& scene : scenes) {
    std::string shot = root + "/" + scene.name + ".png";
    int code = RunGame({"--scene", scene.name, "--seconds", "3", "--offline", "--data-dir", root + "/" + scene.name,
                        "--screenshot", shot},
                       scene.binary);
    EXPECT_EQ(code, 0) << scene.name;
    platform::window::Picture picture = LoadPng(shot);
    ASSERT_EQ(picture.width, 1280) << scene.name << ": no screenshot";
    ASSERT_EQ(picture.height, 720) << scene.name;
    if (scene.drawsSomething)
      EXPECT_FALSE(picture.IsSingleColour()) << scene.name;
    else
      std::printf("note: scene %s has nothing to draw yet; its picture is not judged\n", scene.name.c_str());
  }
  // The pictures stay for a person to look at only when something failed.
  if (!HasFailure()) std::filesystem::remove_all(root);
}

TEST(Smoke, ScreenshotWithoutAWindowFails) {
  std::string root = UniqueFolder("headless");
  std::string shot = root + "/shot.png";
  EXPECT_EQ(RunGame({"--headless", "--seconds", "0.1", "--offline", "--data-dir", root + "/data", "--screenshot", shot}), 1);
  EXPECT_FALSE(std::filesystem::exists(shot));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace window_tests
