/*
 * Checks three components that load a scene while filling a bar: SceneLoader, loading and
 * LoadingScript. Each test puts one of them into a small Loading scene, runs frames, and reads the
 * bar, the log or the active scene. The fixture registers the scenes to be loaded, and the three
 * build steps of Target give the progress values that the bar checks rely on. SceneLoader and
 * LoadingScript also depend on preferences, which the tests store before the scene is loaded.
 */
#include <optional>

#include "FrontendFixture.h"
#include "frontend/LoadingScript.h"
#include "frontend/SceneLoader.h"
#include "frontend/loading.h"

namespace PlayerPrefs = platform::PlayerPrefs;
using platform::GameObject;
using platform::Image;
using platform::Scene;

namespace {

class LoadersTest : public frontend_test::FrontendTest {
 protected:
  LoadersTest() {
    AddTarget("MainMenu");
    AddTarget("Target", 3);  // progress 0.225, 0.45, 0.675, 0.9, one step a frame
  }
  int CountLog(platform::LogLevel level, const std::string& text) const {
    int count = 0;
    // Both the level and the whole text must match; the comparison adds 0 or 1 to the count.
    for (const auto& line : platform::CurrentLog().lines()) count += line.level == level && line.text == text;
    return count;
  }
  // Belongs to the scene whose build step set it, so a test must set it again for each scene it
  // loads before reading it.
  Image* bar = nullptr;
};

// SceneLoader

TEST_F(LoadersTest, SceneLoaderLoadsTheStoredSceneWithTheBarFullAtNinetyPercent) {
  PlayerPrefs::SetString("SceneName", "Target");
  LoadScene("Loading", [this](Scene& scene) {
    bar = &AddBar(scene, "bar");
    scene.CreateObject("Loader").AddComponent<game::SceneLoader>().loadingBar = *bar;
  });
  engine->RunFrames(3);
  // SceneLoader scales the progress by 0.9: 0.45 / 0.9 = 0.5, so the bar is full when the progress
  // stands at 0.9.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);  // progress 0.45
  engine->RunSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "Target");
}

TEST_F(LoadersTest, SceneLoaderInTheStartSceneLoadsItsMainMenuName) {
  PlayerPrefs::SetString("SceneName", "MainMenu");
  LoadScene("Start", [this](Scene& scene) {
    auto& loader = scene.CreateObject("Loader").AddComponent<game::SceneLoader>();
    // The stored name and mainMenuSceneName differ on purpose, so the scene reached tells which
    // one was used.
    loader.isStartScene = true;
    loader.mainMenuSceneName = "Target";
    loader.loadingBar = AddBar(scene, "bar");
  });
  engine->RunSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "Target");
}

TEST_F(LoadersTest, SceneLoaderWithoutAKnownSceneGoesToTheMainMenu) {
  // The first round stores no name and the second a name that no scene is registered under. Both
  // end in MainMenu, and the log line quotes an empty name for the first.
  for (std::optional<std::string> stored : {std::optional<std::string>(), std::optional<std::string>("Nowhere")}) {
    PlayerPrefs::DeleteAll();
    if (stored) PlayerPrefs::SetString("SceneName", *stored);
    LoadScene("Loading", [this](Scene& scene) {
      scene.CreateObject("Loader").AddComponent<game::SceneLoader>().loadingBar = AddBar(scene, "bar");
    });
    engine->RunSeconds(0.1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_TRUE(Logged("Loader: no scene named \"" + stored.value_or("") + "\" to load; loading MainMenu instead"));
  }
}

// loading

TEST_F(LoadersTest, LoadingShowsTheRawProgressAndLoadsWithoutABarToo) {
  LoadScene("Loading", [this](Scene& scene) {
    bar = &AddBar(scene, "bar");
    auto& loader = scene.CreateObject("Loader").AddComponent<game::loading>();
    loader.sceneName = "Target";
    loader.FillBar = *bar;
  });
  engine->RunFrames(3);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.45f);
  engine->RunSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "Target");

  LoadScene("Loading", [](Scene& scene) {
    GameObject& object = scene.CreateObject("Loader");
    // Deactivated before the component is added, so loading cannot begin until SetActive(true)
    // below. FillBar stays unset, which makes this the case without a bar.
    object.SetActive(false);
    object.AddComponent<game::loading>().sceneName = "MainMenu";
  });
  engine->RunSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "Loading");  // nothing loads until it is shown
  engine->scenes().GetActiveScene().Find("Loader")->SetActive(true);
  engine->RunSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

// Both loaders' bars are seen full, for a frame at least, before the new scene comes.
TEST_F(LoadersTest, TheBarIsSeenFullBeforeTheSwitch) {
  PlayerPrefs::SetString("SceneName", "Target");
  // Each entry adds one loader and connects its bar, so the same loop can check both.
  const std::pair<const char*, std::function<void(GameObject&, Image&)>> loaders[] = {
      {"SceneLoader", [](GameObject& o, Image& b) { o.AddComponent<game::SceneLoader>().loadingBar = b; }},
      {"loading", [](GameObject& o, Image& b) {
         auto& loader = o.AddComponent<game::loading>();
         loader.sceneName = "Target";
         loader.FillBar = b;
       }}};
  for (const auto& [name, add] : loaders) {
    SCOPED_TRACE(name);
    // The copy in the capture is needed because C++17 does not let a lambda capture a structured
    // binding directly.
    LoadScene("Loading", [this, add = add](Scene& scene) {
      bar = &AddBar(scene, "bar");
      add(scene.CreateObject("Loader"), *bar);
    });
    float lastShown = 0;
    // The limit of 30 frames ends the loop even if the switch does not come.
    for (int frame = 0; frame < 30 && ActiveScene() == "Loading"; ++frame) {
      // Read before the frame runs, while the Loading scene still owns the bar. The last value
      // kept is therefore the one on show just before the switch.
      lastShown = bar->fillAmount();
      engine->Frame();
    }
    EXPECT_EQ(ActiveScene(), "Target");
    EXPECT_FLOAT_EQ(lastShown, 1.0f);
  }
}

// LoadingScript

class LoadingScriptTest : public LoadersTest {
 protected:
  void Build(const std::string& target = "Target") {
    LoadScene("Loading", [this, target](Scene& scene) {
      bar = &AddBar(scene, "bar");
      privacy = &scene.CreateObject("Privacy");
      // Starts hidden, so if it is active later the script has shown it.
      privacy->SetActive(false);
      auto& loader = scene.CreateObject("Loader").AddComponent<game::LoadingScript>();
      loader.sceneName = target;
      loader.FillBar = *bar;
      loader.privacypolicy = *privacy;
    });
  }
  GameObject* privacy = nullptr;
};

TEST_F(LoadingScriptTest, HoldsTheSwitchUntilTheBarHasFilledForAbout3Point3Seconds) {
  PlayerPrefs::SetString("isGameStart", "true");
  Build();
  engine->RunSeconds(1);
  // One second out of about 3.3 fills roughly 1 / 3.3 = 0.3 of the bar.
  EXPECT_NEAR(bar->fillAmount(), 0.3f, 0.02f);
  EXPECT_FALSE(privacy->activeSelf());
  // 1 + 2.2 = 3.2 s is just too early for the switch, and the 0.2 s after it, 3.4 s in all, is
  // enough.
  engine->RunSeconds(2.2);
  EXPECT_EQ(ActiveScene(), "Loading");
  engine->RunSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "Target");
  EXPECT_TRUE(Logged("Pro :0"));
  // The line is logged over and over while the bar fills, so the check asks for a large count and
  // not an exact one.
  EXPECT_GT(CountLog(platform::LogLevel::Error, "Load"), 150);
}

TEST_F(LoadingScriptTest, WithoutTheStartFlagShowsThePrivacyObjectAndLoadsNothing) {
  // The flag must be exactly "true". The empty entry stands for a key that is not stored at all,
  // and "TRUE" shows that case matters.
  for (const char* flag : {"", "false", "TRUE"}) {
    PlayerPrefs::DeleteAll();
    if (*flag) PlayerPrefs::SetString("isGameStart", flag);
    Build();
    engine->RunSeconds(5);
    EXPECT_EQ(ActiveScene(), "Loading") << flag;
    EXPECT_TRUE(privacy->activeSelf());
    EXPECT_EQ(CountLog(platform::LogLevel::Error, "Load"), 0);
  }
}

TEST_F(LoadingScriptTest, AnUnknownSceneStillEndsInTheMainMenu) {
  PlayerPrefs::SetString("isGameStart", "true");
  Build("Nowhere");
  engine->RunSeconds(3.5);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
