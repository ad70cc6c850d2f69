// The settings screen's vertical-look and crouch choices and the controls screen's keys are stored
// in the preference database, come back when the game starts again on the same data, and reach
// the night's player.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gamecontrol/GameControll.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "player/PlayerController.h"
#include "support/RestartedGame.h"

namespace {

using namespace platform;

struct Choices {
  bool inverted = false, hold = false;           // highlighted on the settings screen
  bool playerInverted = false, playerHold = false;  // what the night's player reads
};

class ControlChoicesTest : public testing_support::RestartedGameTest {
 protected:
  std::unique_ptr<Engine> Launch() {
    auto engine = StartGame();
    OpenSettings(*engine);
    return engine;
  }
  static void OpenSettings(Engine& engine) {
    engine.scenes().LoadScene("MainMenu");
    engine.RunSeconds(0.5);
    Click("SettingsButton");
    engine.RunFrames(2);
  }
  static bool Highlighted(const char* button) {
    GameObject* highlight = GameObject::Find(std::string(button) + "/Highlight");
    return highlight && highlight->activeSelf();
  }
  static void Click(const char* button) { GameObject::Find(button)->GetComponent<Button>()->onClick.Invoke(); }
  Choices Read(Engine& engine) {
    Choices seen{Highlighted("InvertLook1"), Highlighted("CrouchMode1")};
    EXPECT_NE(Highlighted("InvertLook0"), seen.inverted);
    EXPECT_NE(Highlighted("CrouchMode0"), seen.hold);
    engine.scenes().LoadScene("Gameplay");
    engine.Frame();
    auto* player = GameObject::Find("Player")->GetComponent<game::PlayerController>();
    seen.playerInverted = player->invertLook;
    seen.playerHold = player->crouchHold;
    return seen;
  }
};

TEST_F(ControlChoicesTest, ChoicesSurviveARestartAndADamagedDatabaseFallsBackToNormalAndToggle) {
  {
    auto engine = Launch();
    Choices fresh = Read(*engine);
    EXPECT_FALSE(fresh.inverted || fresh.hold || fresh.playerInverted || fresh.playerHold) << "defaults";
    OpenSettings(*engine);
    Click("InvertLook1");
    Click("CrouchMode1");
  }
  {
    auto engine = Launch();
    Choices again = Read(*engine);
    EXPECT_TRUE(again.inverted && again.hold) << "the screen shows the stored choices";
    EXPECT_TRUE(again.playerInverted && again.playerHold) << "the night plays with them";
  }
  std::ofstream(dir + "/data/prefs.sqlite3", std::ios::trunc) << "not a database";
  {
    auto engine = Launch();
    Choices fallback = Read(*engine);
    EXPECT_FALSE(fallback.inverted || fallback.hold || fallback.playerInverted || fallback.playerHold);
  }
}

// A key rebound on the controls screen is the night's key after a restart; a damaged database
// gives the default keys back.
TEST_F(ControlChoicesTest, AReboundKeyIsTheNightsAfterARestart) {
  auto nightsForwardKeys = [](Engine& engine) {
    engine.scenes().LoadScene("Gameplay");
    engine.Frame();
    return Input::State().bindings().Find("Forward")->keys;
  };
  {
    auto engine = Launch();
    Click("ControlsButton");
    engine->Frame();
    Click("KeyForward0");
    Input::State().PressKey("i");
    engine->RunFrames(2);
  }
  {
    auto engine = Launch();
    EXPECT_EQ(nightsForwardKeys(*engine), (std::vector<std::string>{"i", "up"}));
  }
  std::ofstream(dir + "/data/prefs.sqlite3", std::ios::trunc) << "not a database";
  {
    auto engine = Launch();
    EXPECT_EQ(nightsForwardKeys(*engine), (std::vector<std::string>{"w", "up"}));
  }
}

}  // namespace
