// The accessibility screen's and the Movement picker's choices are stored in the preference
// database, come back when the game starts again on the same data, and reach the night; a damaged
// database gives every one of them its default again.
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "gamecontrol/GameControll.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Text.h"
#include "player/FloatingStick.h"
#include "support/RestartedGame.h"

namespace {

using namespace platform;

// One choice: the button a player presses on its screen, and how the night shows it.
struct Setting {
  bool onAccessibility;  // else on the settings screen
  const char* fresh;     // the button highlighted on a fresh install
  const char* chosen;  // the button the test presses
  std::function<bool()> nightUsesChosen;
};

const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      {true, "Captions1", "Captions0", [] { return !Captions::enabledByPlayer(); }},
      {true, "TextSize0", "TextSize2",
       [] { return GameObject::Find("Discription")->GetComponent<Text>()->fontSize == 58; }},  // 36 x 1.6
      {true, "Flashing0", "Flashing1", [] { return PlayerPrefs::GetInt(game::keys::kReducedFlashing) == 1; }},
      {true, "TargetOutline1", "TargetOutline0", [] { return PlayerPrefs::GetInt(game::keys::kTargetOutline, 1) == 0; }},
      {false, "Controls0", "Controls1", [] { return game::FloatingStick::Floating(); }},
  };
  return settings;
}

class AccessSettingsTest : public testing_support::RestartedGameTest {
 protected:
  std::unique_ptr<Engine> Launch() {
    auto engine = StartGame();
    engine->scenes().LoadScene("MainMenu");
    engine->RunSeconds(0.5);
    Click("SettingsButton");
    engine->RunFrames(2);
    return engine;
  }
  // Runs `each` on the settings screen's choices, then opens the accessibility screen and runs it
  // on its choices (only the screen that is up can be looked into).
  static void OnBothScreens(Engine& engine, const std::function<void(const Setting&)>& each) {
    for (const Setting& s : Settings())
      if (!s.onAccessibility) each(s);
    Click("AccessibilityButton");
    engine.RunFrames(2);
    EXPECT_TRUE(GameObject::Find("AccessibilityPanel")) << "reached from the settings";
    for (const Setting& s : Settings())
      if (s.onAccessibility) each(s);
  }
  static bool Highlighted(const char* button) {
    GameObject* highlight = GameObject::Find(std::string(button) + "/Highlight");
    return highlight && highlight->activeSelf();
  }
  static void Click(const char* button) {
    GameObject* object = GameObject::Find(button);
    ASSERT_TRUE(object) << button;
    object->GetComponent<Button>()->onClick.Invoke();
  }
  static void PlayANight(Engine& engine) {
    engine.scenes().LoadScene("Gameplay");
    engine.RunFrames(3);
  }
};

TEST_F(AccessSettingsTest, ChoicesSurviveARestartAndADamagedDatabaseFallsBackToTheDefaults) {
  {
    auto engine = Launch();
    OnBothScreens(*engine, [](const Setting& s) {
      EXPECT_TRUE(Highlighted(s.fresh)) << s.fresh;
      EXPECT_FALSE(Highlighted(s.chosen)) << s.chosen;
      Click(s.chosen);
    });
  }
  {
    auto engine = Launch();
    OnBothScreens(*engine, [](const Setting& s) { EXPECT_TRUE(Highlighted(s.chosen)) << s.chosen << " after a restart"; });
    PlayANight(*engine);
    for (const Setting& s : Settings()) EXPECT_TRUE(s.nightUsesChosen()) << s.chosen << " in the night";
  }
  std::ofstream(dir + "/data/prefs.sqlite3", std::ios::trunc) << "not a database";
  {
    auto engine = Launch();
    OnBothScreens(*engine, [](const Setting& s) { EXPECT_TRUE(Highlighted(s.fresh)) << s.fresh << " after the damage"; });
    PlayANight(*engine);
    for (const Setting& s : Settings()) EXPECT_FALSE(s.nightUsesChosen()) << s.fresh << " in the night";
  }
  EXPECT_TRUE(std::filesystem::exists(dir + "/data/prefs.sqlite3.corrupt")) << "the damaged file is kept aside";
}

}  // namespace
