// A seeded soak: every night back to back, played only through the player's inputs (walking,
// looking, picking up, dropping, crouching, hiding and leaving, pausing, saving and continuing
// from the menu) with every panel answered as a player would. No line of the log may be an
// error, and the heap at the end of each night stays near what it was after the first one. The
// suite plays half a minute; tools/soak sets NIGHTSITTER_SOAK_SECONDS for the long run (20 minutes).
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkSystem.h"
#include "scenes/SceneList.h"
#include "support/EngineFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kNights = 5;

double SoakSeconds() {
  const char* wanted = std::getenv("NIGHTSITTER_SOAK_SECONDS");
  return wanted && std::atof(wanted) > 0 ? std::atof(wanted) : 30.0;
}

// Live heap bytes: under ASan its own count (quarantined blocks are not live), else nothing.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return 0;
#endif
}

class SoakTest : public testing_support::EngineTest {
 protected:
  SoakTest() : random_(20270101) {
    char pattern[] = "/tmp/nightsitter-soak-XXXXXX";
    folder_ = mkdtemp(pattern);
    engine->app().paths.persistentData = folder_;
    scenes::RegisterAll(engine->scenes());
  }
  ~SoakTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // One automation line, as a script would run it; every error line it caused is a failure.
  void Do(const std::string& line) {
    std::ostringstream out, err;
    int code = app::ScriptRunner(*engine).RunText(line + "\n", out, err);
    EXPECT_EQ(code, 0) << line << ": " << err.str();
    for (const platform::LogLine& logged : platform::CurrentLog().lines())
      if (logged.level == platform::LogLevel::Error) ADD_FAILURE() << "after \"" << line << "\": " << logged.text;
    platform::CurrentLog().ClearCapture();
  }
  void Play(double seconds) {
    Do("run " + std::to_string(seconds));
    played_ += seconds;
  }
  bool Shown(const std::string& path) const {
    for (platform::Scene* scene : engine->scenes().LoadedScenes())
      if (platform::GameObject* object = scene->Find(path)) return object->activeInHierarchy();
    return false;
  }
  std::string SceneName() const { return engine->scenes().GetActiveScene().name(); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // From a fresh install: the splash with its consent accepted, then the main menu.
  void StartGame() {
    Do("load Start");
    Play(0.3);
    if (Shown("AcceptButton")) Do("tap AcceptButton");
    for (int wait = 0; wait < 40 && SceneName() != "MainMenu"; ++wait) Play(0.5);
    EXPECT_EQ(SceneName(), "MainMenu") << "the splash leads to the menu";
  }

  // As the menu's new game does for the night chosen: a fresh night, nothing continued.
  void StartNight(int night) {
    Do("pref int LoadGame 0");
    Do("pref int SelectedLevel " + std::to_string(night));
    Do("pref int 1stTime 1");
    Do("load Gameplay");
  }

  // Pause, save and leave, then continue from the main menu as the player does.
  void SaveAndContinue() {
    Do("press Pause");
    if (!Shown("pausePanel/SaveButton")) return;
    Do("tap pausePanel/SaveButton");
    Play(3);
    if (SceneName() != "MainMenu") return;
    while (AnswerPanel()) Play(0.25);
    if (!Shown("ContinueButton")) return;
    Do("tap ContinueButton");
    for (int wait = 0; wait < 40 && SceneName() != "Gameplay"; ++wait) Play(0.5);
    EXPECT_EQ(SceneName(), "Gameplay") << "continuing from the menu";
    continued_ += SceneName() == "Gameplay";
  }

  // The panels a player answers before playing on; false when none was up.
  bool AnswerPanel() {
    if (platform::sdk::Sdk().ads().IsFullscreenOpen()) {
      Do("close_ad");
      return true;
    }
    for (const char* button : {"AdPopup/ContinueButton", "IAPpopup/CloseButton", "gameOverPanel/RestartButton",
                               "pausePanel/ResumeButton"})
      if (Shown(button)) {
        caught_ += std::string(button) == "gameOverPanel/RestartButton";
        Do(std::string("tap ") + button);
        return true;
      }
    return false;
  }

  // One quarter second of a player: walking, looking round, using and dropping things, crouching,
  // hiding and leaving, pausing.
  void Act() {
    switch (Pick(0, 9)) {
      case 0: case 1: case 2: case 3:
        Do("axis Vertical " + std::to_string(Pick(-1, 3) > 0 ? 1 : Pick(-1, 0)));
        Do("axis Horizontal " + std::to_string(Pick(-1, 1)));
        break;
      case 4:
        Do("axis \"Mouse X\" " + std::to_string(Pick(-8, 8)));
        Play(0.1);
        Do("axis \"Mouse X\" 0");
        break;
      case 5: case 6: Do("press Interact"); break;
      case 7: Do(Chance(0.5) ? "press Drop" : "press Crouch"); break;
      case 8: Do("press Unhide"); break;
      case 9:
        Do("press Pause");
        Play(0.5);
        break;
    }
    Play(0.25);
  }

  std::mt19937 random_;
  std::string folder_;
  double played_ = 0;
  int continued_ = 0, caught_ = 0, won_ = 0;
};

TEST_F(SoakTest, EveryNightBackToBackWithThePlayersInputs) {
  const double total = SoakSeconds(), perNight = total / kNights;
  size_t afterFirstNight = 0;
  StartGame();
  for (int night = 0; played_ < total && !HasFailure(); night = (night + 1) % kNights) {
    StartNight(night);
    const double end = played_ + perNight;
    bool saved = false;
    while (played_ < end && !HasFailure()) {
      if (SceneName() != "Gameplay") StartNight(night);
      if (Shown("gameWinPanel")) {
        ++won_;
        break;
      }
      if (AnswerPanel()) continue;
      if (!saved && played_ > end - perNight / 2) {
        saved = true;
        SaveAndContinue();
        continue;
      }
      Act();
    }
    const size_t heap = HeapInUse();
    if (afterFirstNight == 0) afterFirstNight = heap;
    EXPECT_LE(heap, afterFirstNight + afterFirstNight / 4 + (16u << 20)) << "the heap grows night by night";
  }
  std::printf("soak: %.0f s of game time, %d saves continued, %d nights won, %d games over; heap %.1f MiB after the "
              "first night, %.1f MiB at the end\n",
              played_, continued_, won_, caught_, afterFirstNight / 1048576.0, HeapInUse() / 1048576.0);
}

}  // namespace
