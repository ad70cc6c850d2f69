/*
 * Tests the main menu component in a fixture scene that is loaded after the start scene with its
 * services. LoadMenu registers Gameplay as an empty target, loads both scenes, fetches the menu
 * instance and runs one frame so that the menu's start step has happened. Preferences for a case
 * must be stored before that, since the sliders, the continue button and the remove-ads offers are
 * checked right after it. Starting a game happens in two stages: some effects come at once, while
 * the keys for the next scene and the loading object follow two seconds later.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "FrontendFixture.h"
#include "tests/fixtures/FrontendFixtureScenes.h"
#include "frontend/MainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace PlayerPrefs = platform::PlayerPrefs;
using platform::GameObject;

namespace {

class MainMenuTest : public frontend_test::FrontendTest {
 protected:
  // Each call loads the scenes afresh and replaces scene and menu, so a loop can try one set of
  // preferences per round; pointers from an earlier round must not be kept. The ASSERT ends only
  // this helper and not the calling test.
  void LoadMenu() {
    AddTarget("Gameplay");
    scene = &LoadWithServices("MainMenu", fixtures::BuildFrontendMenuFixture);
    menu = game::MainMenu::instance.Get();
    ASSERT_TRUE(menu);
    engine->Frame();  // the start step
  }
  GameObject& Object(const std::string& name) const { return *scene->Find(name); }
  game::ToolKit_SoundManager& Sound() const { return *game::ToolKit_ToolBox::Instance->SoundManager; }
  bool LoadingShown() const { return menu->loadingobj->activeSelf(); }

  platform::Scene* scene = nullptr;
  game::MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, FirstRunStoresTheDefaultsAndHasNothingToContinue) {
  LoadMenu();
  EXPECT_FLOAT_EQ(menu->sensitivitySlider->value(), 50);
  EXPECT_FLOAT_EQ(menu->volumeSlider->value(), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 50);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 1);
  EXPECT_FALSE(menu->continueButton->interactable);
  EXPECT_EQ(PlayerPrefs::GetInt("FromMenu"), 1);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("ad", -1), 0);
  EXPECT_TRUE(Sound().SoundManager_Music_AudioSource->isPlaying());
}

TEST_F(MainMenuTest, RestoresStoredSliders) {
  // Both values differ from the first-run defaults of 50 and 1, so a menu that ignored the stored
  // ones would fail here.
  PlayerPrefs::SetFloat("Sensitivity", 20);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  LoadMenu();
  EXPECT_FLOAT_EQ(menu->sensitivitySlider->value(), 20);
  EXPECT_FLOAT_EQ(menu->volumeSlider->value(), 0.25f);
}

TEST_F(MainMenuTest, ContinueOnlyWithASaveGame) {
  for (std::optional<int> hasSave : {std::optional<int>(), std::optional<int>(0), std::optional<int>(1),
                                     std::optional<int>(2)}) {
    PlayerPrefs::DeleteAll();
    if (hasSave) PlayerPrefs::SetInt("HasSaveGame", *hasSave);
    LoadMenu();
    // An empty optional is not equal to 1, so the button is expected on for a stored 1 and off for
    // no key, 0 and 2.
    EXPECT_EQ(menu->continueButton->interactable, hasSave == 1) << (hasSave ? *hasSave : -1);
  }
}

TEST_F(MainMenuTest, ContinueSelectsTheLevelTheSaveWasWrittenIn) {
  // mkdtemp writes the folder's name over the X characters, so the pattern has to be a writable
  // array and not a pointer to a literal.
  char pattern[] = "/tmp/nightsitter-menu-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  // Must be set before LoadMenu, so that the save.xml written by each case is the one the menu
  // finds.
  engine->app().paths.persistentData = folder;
  struct Case {
    const char* name;
    const char* file;  // nullptr: no save file
    int selected;
  } cases[] = {
      {"a save of level 2", "<gen level=\"2\">\n  <lifes>1</lifes>\n</gen>\n", 2},
      {"a save of a level not unlocked", "<gen level=\"4\">\n  <lifes>1</lifes>\n</gen>\n", 1},
      {"a save from before saves named their level", "<gen>\n  <lifes>1</lifes>\n</gen>\n", 1},
      {"no save file", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("SelectedLevel", 1);  // chosen in level selection since the save
    // With 3 unlocked, the save's level 2 is accepted and selected, while level 4 is refused and
    // the earlier choice of 1 stays.
    PlayerPrefs::SetInt("TotalLevelsUnlocked", 3);
    // Removes the file of the previous round; otherwise the last case, which writes none, would
    // still find one.
    std::filesystem::remove(folder + "/save.xml");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the menu loads.
    if (c.file) std::ofstream(folder + "/save.xml") << c.file;
    LoadMenu();
    menu->StartGame(1);
    // Just past the two seconds after which StartGame writes LoadGame.
    engine->RunSeconds(2.05);
    EXPECT_EQ(PlayerPrefs::GetInt("LoadGame", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), c.selected);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(MainMenuTest, RemoveAdsOffersHiddenOnceAdsAreRemovedOrEverythingUnlocked) {
  struct Case { int removeAds, unlockEverything; bool stringOnly, shown; };
  // The offers show only when none of the three marks is set: the RemoveAds int, the
  // UnlockEverything int or the RemoveAds string.
  for (Case c : {Case{0, 0, false, true}, Case{1, 0, false, false}, Case{0, 1, false, false},
                 Case{0, 0, true, false}}) {
    PlayerPrefs::DeleteAll();
    // Both forms share one key, so each round stores just one of them.
    if (c.stringOnly) PlayerPrefs::SetString("RemoveAds", "True");  // the menu's other remove-ads form
    else PlayerPrefs::SetInt("RemoveAds", c.removeAds);
    PlayerPrefs::SetInt("UnlockEverything", c.unlockEverything);
    LoadMenu();
    EXPECT_EQ(menu->RemoveAds1->activeSelf(), c.shown) << c.removeAds << c.unlockEverything << c.stringOnly;
    EXPECT_EQ(menu->RemoveAds2->activeSelf(), c.shown);
  }
}

TEST_F(MainMenuTest, StartGameWritesTheHandOverKeysTwoSecondsAfterThePress) {
  for (int state : {0, 1}) {
    PlayerPrefs::DeleteAll();
    // The map keeps counting across rounds, so it is cleared to let each round expect exactly one
    // build of Gameplay.
    builds.clear();
    LoadMenu();
    menu->StartGame(state);
    // The state goes into firsttime at once, while LoadGame gets the same number only after the
    // wait.
    EXPECT_EQ(PlayerPrefs::GetInt("firsttime", -1), state);
    EXPECT_TRUE(menu->doll->activeSelf());
    EXPECT_EQ(menu->blinklight->activeSelf(), state == 0);
    EXPECT_EQ(menu->horrorlight->activeSelf(), state == 1);
    EXPECT_FALSE(Sound().SoundManager_Music_AudioSource->isPlaying());
    EXPECT_TRUE(Sound().SoundManager_Sound_AudioSource[2]->isPlaying());
    // 1.95 s is just short of the two-second wait, so neither key may exist and the loading object
    // must still be hidden. The next 0.05 s completes the wait.
    engine->RunSeconds(1.95);
    EXPECT_FALSE(PlayerPrefs::HasKey("SceneName"));
    EXPECT_FALSE(PlayerPrefs::HasKey("LoadGame"));
    EXPECT_FALSE(LoadingShown());
    engine->RunSeconds(0.05);
    EXPECT_EQ(PlayerPrefs::GetString("SceneName"), "Gameplay");
    EXPECT_EQ(PlayerPrefs::GetInt("LoadGame", -1), state);
    EXPECT_TRUE(LoadingShown());
    // The loading object's SceneLoader loads exactly that scene.
    engine->RunSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_EQ(builds["Gameplay"], 1);
  }
}

TEST_F(MainMenuTest, OtherStartStatesDoNothing) {
  LoadMenu();
  // These are the values on either side of the two that are handled, 0 and 1. The 3 s that follow
  // exceed the two-second wait, so a delayed write would show up too.
  for (int state : {-1, 2}) menu->StartGame(state);
  engine->RunSeconds(3);
  EXPECT_FALSE(PlayerPrefs::HasKey("firsttime"));
  EXPECT_FALSE(PlayerPrefs::HasKey("SceneName"));
  EXPECT_FALSE(menu->doll->activeSelf());
  EXPECT_FALSE(LoadingShown());
}

TEST_F(MainMenuTest, VolumeSliderDrivesTheToolkitAudioEveryFrameAndConfigureStoresIt) {
  LoadMenu();
  menu->volumeSlider->SetValue(0.3f);
  menu->sensitivitySlider->SetValue(70);
  // The sliders take effect on the audio sources in the next frame, but the stored volume remains
  // 1 until Configure is called.
  engine->Frame();
  EXPECT_FLOAT_EQ(Sound().SoundManager_Music_AudioSource->volume, 0.3f);
  for (const auto& source : Sound().SoundManager_Sound_AudioSource) EXPECT_FLOAT_EQ(source->volume, 0.3f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 1);

  menu->Configure();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.3f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 70);
  EXPECT_FLOAT_EQ(menu->volume, 0.3f);
}

TEST_F(MainMenuTest, RemoveAdsButtonStoresTheIntHidesTheOffersAndEveryBanner) {
  LoadMenu();
  StartAds();
  facade().Applovin_Show_MainMenu_Banner_Ad();
  facade().Applovin_Show_MREC_Ad();
  // Both units must be visible first; without this the final check for none would pass even if the
  // button did nothing.
  ASSERT_EQ(VisibleUnits().size(), 2u);
  menu->RemoveAdsBtn();
  EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 1);
  EXPECT_FALSE(menu->RemoveAds1->activeSelf());
  EXPECT_FALSE(menu->RemoveAds2->activeSelf());
  EXPECT_TRUE(VisibleUnits().empty());
}

TEST_F(MainMenuTest, SmallHandlers) {
  LoadMenu();
  menu->RemoveAds();
  EXPECT_EQ(PlayerPrefs::GetString("RemoveAds", "false"), "True");
  // RemoveAds stores a string where RemoveAdsBtn stores an int, so reading the same key as an int
  // still gives the default of 0.
  EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds"), 0);
  menu->applyAgeSelection();
  EXPECT_EQ(PlayerPrefs::GetInt("comingFromSplash"), 1);
  menu->Privacy("https://nightsitter.example/privacy");
  // This address must be turned down: the list of opened ones below holds only the web page.
  menu->Privacy("file:///etc/passwd");
  EXPECT_EQ(engine->app().openedUrls(), std::vector<std::string>{"https://nightsitter.example/privacy"});
  // Stopped first, so that the source can be playing below only because of the click sound.
  Sound().SoundManager_Sound_AudioSource[0]->Stop();
  menu->PlayBtnClicksound();
  EXPECT_TRUE(Sound().SoundManager_Sound_AudioSource[0]->isPlaying());
  menu->QuitGame();
  EXPECT_TRUE(engine->app().quitRequested());
}

}  // namespace
