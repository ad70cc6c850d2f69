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
  // The last argument forces three channels whatever the file holds, which is why the copy below
  // can count on width * height * 3 bytes.
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
  // An unreadable file gives an empty picture instead of an error; the size checks in the scene
  // test turn that into a failure.
  if (!data) return {};
  p.rgb.assign(data, data + size_t(p.width) * size_t(p.height) * 3);
  stbi_image_free(data);
  return p;
}

// An engine that writes nothing and keeps nothing.
platform::EngineOptions QuietOptions() {
  platform::EngineOptions options;
  options.persistentPrefs = false;
  options.fileLog = false;
  options.consoleLog = false;
  options.online = false;
  return options;
}

// The game's scenes, then the fixtures the test host adds.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const scenes::NamedScene& scene : fixtures::GameAndFixtureScenes()) names.push_back(scene.name);
  return names;
}

// The game's scenes run in the shipped binary, the fixtures in the test host.
std::string BinaryFor(const std::string& name) {
  for (const scenes::NamedScene& scene : scenes::GameScenes())
    if (scene.name == name) return NIGHTSITTER_BINARY;
  return NIGHTSITTER_TEST_HOST;
}

// Whether the scene has anything to draw once loaded.
bool DrawsSomething(const std::string& scene) {
  platform::Engine engine(QuietOptions());
  fixtures::RegisterWithFixtures(engine.scenes());
  engine.scenes().LoadScene(scene);
  engine.RunFrames(2);
  bool interface = false;
  if (auto* ui = engine.FindSystem<platform::UISystem>())
    for (const platform::UICanvasLayer& layer : ui->Snapshot()) interface = interface || !layer.items.empty();
  return interface || !platform::RenderWorld::Of(engine).renderers().empty();
}

// One test a scene, so the runs share the machine's cores.
class SceneInAWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneInAWindow, RunsAndExitsCleanly) {
  const std::string& scene = GetParam();
  std::string error;
  ASSERT_FALSE(VirtualDisplay(&error).empty()) << error;
  std::string root = UniqueFolder("window-smoke-" + scene);
  std::string shot = root + "/shot.png";
  int code = RunGame({"--scene", scene, "--seconds", "3", "--offline", "--data-dir", root + "/data", "--screenshot", shot},
                     BinaryFor(scene));
  EXPECT_EQ(code, 0);
  platform::window::Picture picture = LoadPng(shot);
  ASSERT_EQ(picture.width, 1280) << "no screenshot";
  ASSERT_EQ(picture.height, 720);
  if (DrawsSomething(scene))
    EXPECT_FALSE(picture.IsSingleColour());
  else
    std::printf("note: scene %s has nothing to draw yet; its picture is not judged\n", scene.c_str());
  // The picture stays for a person to look at only when something failed.
  if (!HasFailure()) std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Smoke, SceneInAWindow, ::testing::ValuesIn(SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Smoke, ScreenshotWithoutAWindowFails) {
  std::string root = UniqueFolder("headless");
  std::string shot = root + "/shot.png";
  EXPECT_EQ(RunGame({"--headless", "--seconds", "0.1", "--offline", "--data-dir", root + "/data", "--screenshot", shot}), 1);
  EXPECT_FALSE(std::filesystem::exists(shot));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace window_tests
