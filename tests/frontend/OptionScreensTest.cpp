/*
 * Checks two menus that work by showing one panel and hiding another. The shared base class
 * creates panels as scene objects and remembers them by name, so a test can press a handler and
 * compare the names of the visible panels with a list. ExtraScreens is a chain of choices that
 * ends at the level selection, with an optional fade between steps; ToolKit_Main_Menu is a set of
 * screens with back buttons that also stores the chosen ids. Presses build on each other, so their
 * order inside a test matters.
 */
#include <functional>
#include <map>

#include "FrontendFixture.h"
#include "frontend/ExtraScreens.h"
#include "frontend/ToolKit_Main_Menu.h"

namespace PlayerPrefs = platform::PlayerPrefs;
using platform::GameObject;
using platform::Ref;
using platform::Scene;

namespace {

class OptionScreensTest : public frontend_test::FrontendTest {
 protected:
  // Creates a panel and files it under its name. Building again under the same name replaces the
  // entry, so lookups find the newest object.
  GameObject& Screen(Scene& scene, const std::string& name, bool shown = false) {
    GameObject& object = scene.CreateObject(name);
    object.SetActive(shown);
    screens[name] = &object;
    return object;
  }
  // The names of the screens shown now.
  std::vector<std::string> Shown(std::initializer_list<const char*> among) const {
    // The result follows the order of the names passed in, not the order in which panels were
    // shown, so expected lists have to be written in that order. A name that was never built makes
    // at() throw.
    std::vector<std::string> shown;
    for (const char* name : among)
      if (screens.at(name)->activeSelf()) shown.push_back(name);
    return shown;
  }
  std::map<std::string, GameObject*> screens;
};

// ExtraScreens

class ExtraScreensTest : public OptionScreensTest {
 protected:
  void Build(bool withFade) {
    LoadScene("Menu", [this, withFade](Scene& scene) {
      GameObject& chain = Screen(scene, "ExtraScreens", true);
      auto& extra = chain.AddComponent<game::ExtraScreens>();
      // Built hidden like the other steps; the tests expect it to be visible right after Build,
      // because the component opens it when its own object is shown.
      extra.single_MultiPlayer = Screen(scene, "Players");
      extra.day_Night = Screen(scene, "DayNight");
      extra.Weather = Screen(scene, "Weather");
      extra.Difficulty = Screen(scene, "Difficulty");
      extra.Map = Screen(scene, "Map");
      // Left unset in the other variant, where the steps have to work without a fade.
      if (withFade) extra.fadeScreen = Screen(scene, "Fade");
      extra.levelManager = Screen(scene, "LevelManager");
      extra.MainMenuManager = Screen(scene, "MainMenuManager");
      extra.levelSelection = Screen(scene, "LevelSelection");
      extra.MainMenuSelection = Screen(scene, "MainMenuSelection");
      extra.extraScreens = chain;
      // Starts visible, so the tests can see that leaving the chain hides it.
      extra.extraScreensSelection = Screen(scene, "ExtraSelection", true);
      extras = &extra;
    });
  }
  std::vector<std::string> ChainShown() const {
    return Shown({"Players", "DayNight", "Weather", "Difficulty", "Map", "LevelSelection"});
  }
  game::ExtraScreens* extras = nullptr;
};

TEST_F(ExtraScreensTest, WalksTheChainToLevelSelectionWithOrWithoutTheFade) {
  for (bool withFade : {true, false}) {
    Build(withFade);
    game::ExtraScreens& e = *extras;
    // Each entry pairs a handler with the one panel that should be visible afterwards; the pairs
    // follow the chain, since each handler starts from the panel the previous one opened.
    const std::vector<std::pair<std::function<void()>, const char*>> steps{
        {[&e] { e.PlayerrSelect(); }, "DayNight"},
        {[&e] { e.DayNightSelect(); }, "Weather"},
        {[&e] { e.WeatherSelect(); }, "Difficulty"},
        {[&e] { e.DifficultySelect(); }, "Map"},
        {[&e] { e.MaprSelect(); }, "LevelSelection"}};
    EXPECT_EQ(ChainShown(), std::vector<std::string>{"Players"});
    for (const auto& [step, next] : steps) {
      // Switched off before each step, so that each step has to show the fade itself.
      if (withFade) screens["Fade"]->SetActive(false);
      step();
      EXPECT_EQ(ChainShown(), std::vector<std::string>{next});
      // In the second pass the map still holds the Fade object of the first pass's scene, so it
      // must not be used when the fade is left out.
      if (withFade) {
        EXPECT_TRUE(screens["Fade"]->activeSelf()) << next;
      }
    }
    // The last step also leaves the chain: it shows LevelManager and hides both the chain's object
    // and its selection object.
    EXPECT_EQ(Shown({"LevelManager", "ExtraScreens", "ExtraSelection"}), std::vector<std::string>{"LevelManager"});
    EXPECT_FALSE(Logged("fadeScreen of ExtraScreens is not set"));
  }
}

TEST_F(ExtraScreensTest, ExitToMenuAndShowingAgainStartsAtThePlayerCount) {
  Build(true);
  extras->PlayerrSelect();
  extras->exittoMenu();
  EXPECT_EQ(Shown({"MainMenuManager", "ExtraScreens", "MainMenuSelection", "ExtraSelection"}),
            (std::vector<std::string>{"MainMenuManager", "MainMenuSelection"}));
  // Ensures that Players is hidden, so that its return below comes from showing the chain's object
  // again.
  screens["Players"]->SetActive(false);
  screens["ExtraScreens"]->SetActive(true);
  EXPECT_EQ(ChainShown(), (std::vector<std::string>{"Players", "DayNight"}));  // the rest keeps its state
}

TEST_F(ExtraScreensTest, BackShowsTheGivenPanelOnly) {
  Build(true);
  extras->PlayerrSelect();
  extras->back(Ref<GameObject>(screens["Players"]));
  // DayNight stays visible beside Players, because back switches on the panel it is given and the
  // fade but does not hide the panel the player came from.
  EXPECT_EQ(ChainShown(), (std::vector<std::string>{"Players", "DayNight"}));
  EXPECT_TRUE(screens["Fade"]->activeSelf());
}

// ToolKit_Main_Menu

class ToolKitMainMenuTest : public OptionScreensTest {
 protected:
  void SetUp() override {
    LoadScene("Menu", [this](Scene& scene) {
      auto& m = scene.CreateObject("ToolKit_Main_Menu").AddComponent<game::ToolKit_Main_Menu>();
      m.toolKit_Main_Menu_Main_Menu_Screen = Screen(scene, "Main", true);
      m.toolKit_Main_Menu_Settings_Menu_Screen = Screen(scene, "Settings");
      m.toolKit_Main_Menu_Exit_Menu_Screen = Screen(scene, "Exit");
      m.toolKit_Main_Menu_Mode_Menu_Screen = Screen(scene, "Mode");
      m.toolKit_Main_Menu_Weather_Menu_Screen = Screen(scene, "Weather");
      m.toolKit_Main_Menu_Enviorment_Menu_Screen = Screen(scene, "Environment");
      m.toolKit_Main_Menu_Difficulity_Menu_Screen = Screen(scene, "Difficulty");
      m.toolKit_Main_Menu_Garge_Menu_Screen = Screen(scene, "Garage");
      m.toolKit_Main_Menu_Rate_Us_URL = "https://nightsitter.example/game";
      m.toolKit_Main_Menu_More_Games_URL = "https://nightsitter.example/more-games";
      // Not a web address on purpose: the link test expects its button to open nothing.
      m.toolKit_Main_Menu_Privacy_Policy_URL = "javascript:alert(1)";
      menu = &m;
    });
  }
  std::vector<std::string> Visible() const {
    // Lists all the screens SetUp builds, so comparing against a single name also catches one that
    // was left open.
    return Shown({"Main", "Settings", "Exit", "Mode", "Weather", "Environment", "Difficulty", "Garage"});
  }
  game::ToolKit_Main_Menu* menu = nullptr;
};

TEST_F(ToolKitMainMenuTest, EveryStepLeavesExactlyOneScreenAndStoresTheChosenIds) {
  struct Step { std::function<void()> press; const char* visible; };
  // A single walk in which each press relies on the screen left by the one before. It goes back
  // and chooses again on purpose: mode 1 then 3, weather 2 then 6, environment 5 then 4, so the
  // stored ids must end as 3, 6 and 4.
  const std::vector<Step> steps{
      {[&] { menu->ToolKit_Main_Menu_Settings_Btn(); }, "Settings"},
      {[&] { menu->ToolKit_Main_Menu_Settings_Back_Btn(); }, "Main"},
      {[&] { menu->ToolKit_Main_Menu_Exit_Btn(); }, "Exit"},
      {[&] { menu->ToolKit_Main_Menu_Exit_Back_Btn(); }, "Main"},
      {[&] { menu->ToolKit_Main_Menu_Play_Btn(); }, "Mode"},
      {[&] { menu->ToolKit_Main_Menu_Mode_Back_Btn(); }, "Main"},
      {[&] { menu->ToolKit_Main_Menu_Play_Btn(); }, "Mode"},
      {[&] { menu->ToolKit_Main_Menu_Mode_Btn(1); }, "Weather"},
      {[&] { menu->ToolKit_Main_Menu_Weather_Back_Btn(); }, "Mode"},
      {[&] { menu->ToolKit_Main_Menu_Mode_Btn(3); }, "Weather"},
      {[&] { menu->ToolKit_Main_Menu_Weather_Btn(2); }, "Environment"},
      {[&] { menu->ToolKit_Main_Menu_Enviorment_Back_Btn(); }, "Weather"},
      {[&] { menu->ToolKit_Main_Menu_Weather_Btn(6); }, "Environment"},
      {[&] { menu->ToolKit_Main_Menu_Enviorment_Btn(5); }, "Difficulty"},
      {[&] { menu->ToolKit_Main_Menu_Difficulity_Back_Btn(); }, "Environment"},
      {[&] { menu->ToolKit_Main_Menu_Enviorment_Btn(4); }, "Difficulty"},
      {[&] { menu->ToolKit_Main_Menu_Difficulity_Btn(2); }, "Garage"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].press();
    // Checked after each press and not just at the end, so the message names the step that went
    // wrong.
    EXPECT_EQ(Visible(), std::vector<std::string>{steps[i].visible}) << "step " << i;
  }
  // The later id of a repeated choice is the one kept.
  EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Weather"), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("Enviorment"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("Difficulity"), 2);
}

TEST_F(ToolKitMainMenuTest, LinksOpenOnlyWebAddressesAndYesQuits) {
  menu->ToolKit_Main_Menu_Rate_Us_Btn();
  menu->ToolKit_Main_Menu_More_Games_Btn();
  menu->ToolKit_Main_Menu_Privacy_Policy_Btn();
  // The list keeps the order of the presses and has no entry for the privacy button, whose address
  // is not a web address.
  EXPECT_EQ(engine->app().openedUrls(),
            (std::vector<std::string>{"https://nightsitter.example/game", "https://nightsitter.example/more-games"}));
  menu->ToolKit_Main_Menu_Exit_Yes_Btn();
  EXPECT_TRUE(engine->app().quitRequested());
}

}  // namespace
