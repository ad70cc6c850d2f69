/*
 * Drives the level selection screen through its public methods and checks what the player would
 * see. Enter builds a scene with level buttons and a loading panel, then runs one frame in which
 * the screen applies the stored progress, so progress keys have to be in PlayerPrefs before Enter
 * is called. The tests then compare the lock overlays, the panel, the ad units, the stored choice
 * and the active scene, mostly by letting engine time run up to just before and just after an
 * expected moment.
 */
#include "FrontendFixture.h"
#include "frontend/LevelSelection.h"

namespace PlayerPrefs = platform::PlayerPrefs;
using platform::GameObject;
using platform::Scene;

namespace {

class LevelSelectionTest : public frontend_test::FrontendTest {
 protected:
  void SetUp() override {
    AddTarget("Gameplay");
    AddTarget("MainMenu");
    LoadStart();
    StartAds();
  }
  void Enter(int levels = 5) {
    LoadScene("Levels", [this, levels](Scene& scene) {
      GameObject& object = scene.CreateObject("LevelSelection");
      screen = &object.AddComponent<game::LevelSelection>();
      for (int i = 0; i < levels; ++i) {
        GameObject& button = scene.CreateObject("Level" + std::to_string(i), object);
        // Created before Number so that it becomes child 0 of the button, which is the child
        // Lock() fetches.
        scene.CreateObject("Lock", button);
        scene.CreateObject("Number", button);
        screen->Levels.push_back(button);
      }
      panel = &scene.CreateObject("LoadingPanel", object);
      panel->SetActive(false);
      screen->loadingPanel = *panel;
    });
    engine->Frame();  // the start step
  }
  std::vector<bool> Open() const {
    std::vector<bool> open;
    for (int i = 0; i < int(screen->Levels.size()); ++i) open.push_back(!screen->IsLocked(i));
    return open;
  }
  GameObject& Lock(int level) const { return screen->Levels[size_t(level)]->transform().GetChild(0)->gameObject(); }
  bool MrecShown() {
    for (const std::string& unit : VisibleUnits())
      if (unit == ids().Applovin_Mrec_adUnitId) return true;
    return false;
  }

  game::LevelSelection* screen = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(LevelSelectionTest, OpensLevelsUpToTheUnlockedNumber) {
  struct Case { std::optional<int> unlocked; std::vector<bool> open; };
  // The stored number is the highest open index: 2 opens levels 0 to 2, a missing key acts as 0
  // and opens just the first, -1 opens none, and 9 opens all five without running past the list.
  for (const Case& c : {Case{std::nullopt, {true, false, false, false, false}},
                        Case{2, {true, true, true, false, false}}, Case{-1, {false, false, false, false, false}},
                        Case{9, {true, true, true, true, true}}}) {
    PlayerPrefs::DeleteAll();
    if (c.unlocked) PlayerPrefs::SetInt("TotalLevelsUnlocked", *c.unlocked);
    Enter();
    EXPECT_EQ(Open(), c.open) << (c.unlocked ? *c.unlocked : -100);
    EXPECT_EQ(screen->totalLevelsUnlocked, c.unlocked.value_or(0));
  }
}

TEST_F(LevelSelectionTest, UnlockEverythingOpensAllWithoutTouchingTheNumber) {
  PlayerPrefs::SetInt("UnlockEverything", 1);
  Enter();
  EXPECT_EQ(Open(), std::vector<bool>(5, true));
  // Everything is open here although no progress was ever stored, so the two keys stay
  // independent.
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalLevelsUnlocked"));
}

TEST_F(LevelSelectionTest, UnlockAllStoresTheLastIndexAndOpensEveryLevel) {
  Enter();
  screen->UnlockAllLevels();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalLevelsUnlocked"), 4);
  EXPECT_EQ(Open(), std::vector<bool>(5, true));
}

TEST_F(LevelSelectionTest, LockedOrUnknownLevelsAreIgnored) {
  Enter();
  // With no stored progress 1 and 4 are locked, while 5 and -1 lie on either side of the valid
  // indexes 0 to 4.
  for (int level : {1, 4, 5, -1}) screen->selectLevel(level);
  // Longer than the 8.3 seconds an accepted choice takes, so a load begun by mistake would have
  // finished by now.
  engine->RunSeconds(9);
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLevel"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(ActiveScene(), "Levels");
}

TEST_F(LevelSelectionTest, TheOverlaysAreTheTruthNotTheNumber) {
  PlayerPrefs::SetInt("TotalLevelsUnlocked", 2);
  Enter();
  // The number 2 opens level 1 and locks level 3; both overlays are flipped by hand so that each
  // contradicts it, and selectLevel has to follow the overlay.
  Lock(1).SetActive(true);
  Lock(3).SetActive(false);
  screen->selectLevel(1);
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLevel"));
  screen->selectLevel(3);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 3);
}

TEST_F(LevelSelectionTest, ChoosingShowsTheLoadingPanelWithTheMrecAndLoadsGameplayAfter8Point3Seconds) {
  facade().Applovin_Show_MREC_Ad();
  PlayerPrefs::SetInt("TotalLevelsUnlocked", 2);
  Enter();
  EXPECT_FALSE(MrecShown());  // entering the screen hides it
  screen->selectLevel(2);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 2);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(MrecShown());
  // Measured from the choice, the ad is still up at 7.95 seconds and gone at 8.05; the scene is
  // unchanged at 8.25 and switched at 8.30. The ad thus goes before the scene does.
  engine->RunSeconds(7.95);
  EXPECT_TRUE(MrecShown());
  engine->RunSeconds(0.1);
  EXPECT_FALSE(MrecShown());
  engine->RunSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "Levels");
  engine->RunSeconds(0.05);
  EXPECT_EQ(ActiveScene(), "Gameplay");
}

TEST_F(LevelSelectionTest, ASecondChoiceWhileLoadingWins) {
  PlayerPrefs::SetInt("TotalLevelsUnlocked", 4);
  Enter();
  screen->selectLevel(1);
  engine->RunSeconds(1);
  screen->selectLevel(3);
  // This is 8.4 seconds after the first choice but just 7.4 after the second, so the first
  // countdown still decides when the load happens, while the second choice decides the stored
  // level.
  engine->RunSeconds(7.4);
  EXPECT_EQ(ActiveScene(), "Gameplay");
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 3);
}

TEST_F(LevelSelectionTest, BackLoadsTheMainMenuAsynchronously) {
  Enter();
  screen->BackBtn();
  // One frame is not enough for an asynchronous load, so the old scene must still be active here.
  engine->Frame();
  EXPECT_EQ(ActiveScene(), "Levels");
  engine->RunSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
