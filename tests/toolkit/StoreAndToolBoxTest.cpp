/*
 * Checks the store object, which holds the preferences in memory, and the toolbox, whose handlers
 * change them for the buttons. A new store reads its values from the preferences, so the tests
 * write the keys first and load the scene afterwards. When a handler runs, the stored value counts
 * and not the copy in memory, and both agree afterwards. The switches are inverted on the way: the
 * flag is true for on, the key holds 0 for on. The last tests cover which toolbox is current and
 * what happens when a part it refers to is not set.
 */
#include "ToolKitTestScene.h"
#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

using namespace platform;
using namespace game;
namespace keys = game::keys;

namespace {

class StoreTest : public toolkit_test::ToolKitTest {};

TEST_F(StoreTest, CreationLoadsEveryValueWithTheSwitchesInverted) {
  LoadKit();
  EXPECT_TRUE(db->DB_Sound_On_Off) << "fresh install: sound on";
  EXPECT_TRUE(db->DB_Music_On_Off) << "fresh install: music on";
  EXPECT_EQ(db->DB_TotalCoins, 0);
  EXPECT_EQ(db->DB_TotalScore, 0);
  EXPECT_EQ(db->DB_QualityLevel, 0);
  EXPECT_EQ(db->DB_CurrentPlayerID, 0);

  SetInt(keys::kDBSetSoundOnOff, 1);
  SetInt(keys::kDBSetMusicOnOff, 0);
  SetInt(keys::kDBSetTotalCoins, 40);
  SetInt(keys::kDBSetTotalScore, 7);
  SetInt(keys::kDBSaveQualityLevel, 2);
  SetInt(keys::kDBSetCharacterIdex, 3);
  // The second load creates a new store object, and only that one reads the keys written above; db
  // refers to it from here on.
  LoadKit("Again");
  EXPECT_FALSE(db->DB_Sound_On_Off) << "stored 1 = off";
  EXPECT_TRUE(db->DB_Music_On_Off);
  EXPECT_EQ(db->DB_TotalCoins, 40);
  EXPECT_EQ(db->DB_TotalScore, 7);
  EXPECT_EQ(db->DB_QualityLevel, 2);
  EXPECT_EQ(db->DB_CurrentPlayerID, 3);
  EXPECT_EQ(db->DB_Coins, 0) << "the session counters start at 0 whatever is stored";
}

// Coins and score follow the same rule; every case runs on both.
TEST_F(StoreTest, BalancesAddToTheStoredBaseAndNeverGoBelowZero) {
  struct Balance {
    const char* name;
    const char* key;
    void (ToolKit_ToolBox::*add)(int);
    void (ToolKit_ToolBox::*sub)(int);
    int ToolKit_DB::*total;
    int ToolKit_DB::*session;
  };
  const Balance balances[] = {
      {"coins", keys::kDBSetTotalCoins, &ToolKit_ToolBox::ToolBox_AddCoins, &ToolKit_ToolBox::ToolBox_SubCoins,
       &ToolKit_DB::DB_TotalCoins, &ToolKit_DB::DB_Coins},
      {"score", keys::kDBSetTotalScore, &ToolKit_ToolBox::ToolBox_AddScore, &ToolKit_ToolBox::ToolBox_SubScore,
       &ToolKit_DB::DB_TotalScore, &ToolKit_DB::DB_Score},
  };
  struct Case {
    const char* what;
    int stored;
    std::vector<int> changes;  // > 0 add, < 0 subtract
    int storedAfter, sessionAfter;
  };
  // The session counter starts at 0 and does not go below it: 100 - 40 + 15 stores 75 but leaves
  // 15 for the session. In the last case the sum would pass the largest int by 53, so the total
  // stops there, while the session counter still takes the full 100.
  const Case cases[] = {
      {"subtracting beyond the balance leaves 0, not a debt", 30, {-50}, 0, 0},
      {"adding twice from a stored base", 5, {10, 10}, 25, 20},
      {"subtract then add", 100, {-40, 15}, 75, 15},
      {"a sum past the int range stays at the largest int", 2147483600, {100}, 2147483647, 100},
  };
  for (const Balance& b : balances)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(b.name) + ": " + c.what);
      SetInt(b.key, c.stored);
      LoadKit(std::string(b.name) + c.what);
      // The handlers take a positive amount. The sign only chooses between them and is then
      // dropped, so -40 becomes a call of sub with 40.
      for (int change : c.changes) ((*toolBox).*(change > 0 ? b.add : b.sub))(change > 0 ? change : -change);
      EXPECT_EQ(Int(b.key), c.storedAfter);
      EXPECT_EQ((*db).*b.total, c.storedAfter);
      EXPECT_EQ((*db).*b.session, c.sessionAfter);
    }
}

TEST_F(StoreTest, TheStoreIsTheAuthorityAndANegativeMemoryBalanceIsStoredUnchanged) {
  LoadKit();
  SetInt(keys::kDBSetTotalCoins, 50);  // written behind the mirror's back
  // The copy in memory still says 0. Adding to that would give 5 instead of 55 and lose the 50
  // coins in the store.
  toolBox->ToolBox_AddCoins(5);
  EXPECT_EQ(db->DB_TotalCoins, 55) << "the sum starts from the stored value";

  db->DB_TotalScore = -8;  // only a scene can do this
  SetInt(keys::kDBSetTotalScore, 30);
  // With a negative total in memory nothing is added: the 10 is ignored, and -8 replaces the
  // stored 30.
  toolBox->ToolBox_AddScore(10);
  EXPECT_EQ(db->DB_TotalScore, -8);
  EXPECT_EQ(Int(keys::kDBSetTotalScore), -8);
}

TEST_F(StoreTest, SwitchHandlersToggleTheInvertedKeysAndReturnOnTheSecondPress) {
  struct Case {
    const char* key;
    void (ToolKit_ToolBox::*press)();
    bool ToolKit_DB::*field;
  };
  for (const Case& c :
       {Case{keys::kDBSetSoundOnOff, &ToolKit_ToolBox::ToolBox_Sound_On_Off, &ToolKit_DB::DB_Sound_On_Off},
        Case{keys::kDBSetMusicOnOff, &ToolKit_ToolBox::ToolBox_Music_On_Off, &ToolKit_DB::DB_Music_On_Off}}) {
    SCOPED_TRACE(c.key);
    LoadKit(c.key);
    ((*toolBox).*c.press)();
    EXPECT_EQ(Int(c.key), 1) << "off is stored as 1";
    EXPECT_FALSE((*db).*c.field);
    ((*toolBox).*c.press)();
    EXPECT_EQ(Int(c.key), 0);
    EXPECT_TRUE((*db).*c.field);

    // Written after the load, so the flag in memory still says on. The press goes by the stored 7,
    // takes it as off and switches on; going by the flag it would have stored 1.
    SetInt(c.key, 7);  // any value but 0 reads as off
    ((*toolBox).*c.press)();
    EXPECT_EQ(Int(c.key), 0);
    EXPECT_TRUE((*db).*c.field);
  }
}

TEST_F(StoreTest, CharacterIndexAndBuyKey) {
  LoadKit();
  db->DB_Set_Character_Idex(4);
  EXPECT_EQ(Int(keys::kDBSetCharacterIdex), 4);
  EXPECT_EQ(db->DB_CurrentPlayerID, 4);
  // The given name is itself the preference key, and the value stored under it is 1.
  db->DB_Set_Character_Buy_Idex("Hero");
  EXPECT_EQ(Int("Hero"), 1);
  // The call below takes no argument and stores whatever this field holds, so the field has to be
  // set first.
  db->DB_QualityLevel = 3;
  db->DB_Set_Quality_Level();
  EXPECT_EQ(Int(keys::kDBSaveQualityLevel), 3);
}

TEST_F(StoreTest, OneToolboxPerSceneAndTheNextSceneTakesOver) {
  Ref<GameObject> second;
  Scene& first = LoadKit([&](Scene& s, toolkit::ToolKitRig&) {
    GameObject& extra = s.CreateObject("Second toolbox");
    extra.AddComponent<ToolKit_ToolBox>();
    // A Ref turns false once its object is destroyed, which is how the test sees that the extra
    // toolbox is gone.
    second = extra;
  });
  EXPECT_EQ(ToolKit_ToolBox::Instance, toolBox);
  EXPECT_FALSE(second) << "the second toolbox removed its own object";
  EXPECT_NE(first.Find("ToolKit"), nullptr);

  // Keeps hold of the old toolbox, because LoadKit makes toolBox refer to the one in the new
  // scene.
  Ref<ToolKit_ToolBox> previous = toolBox;
  LoadKit("Next scene");
  EXPECT_FALSE(previous) << "the old toolbox went with its scene";
  EXPECT_EQ(ToolKit_ToolBox::Instance, toolBox);

  LoadScene("No toolbox", [](Scene&) {});
  EXPECT_FALSE(ToolKit_ToolBox::Instance);
  // Without a toolbox the result is a null pointer, so callers have to test it before use.
  EXPECT_EQ(ToolKit_ToolBox::CurrentDB(), nullptr);
}

TEST_F(StoreTest, CreationRunsAtTheScreensRefreshRate) {
  // Set before the load, because the frame rate is taken from it when the kit is created. A later
  // change would not show here.
  engine->app().refreshRate = 75;
  LoadKit();
  EXPECT_EQ(Application::targetFrameRate(), 75);
}

TEST_F(StoreTest, AddressHandlersOpenTheShareSettingsAndSkipAMissingShare) {
  LoadKit([](Scene&, toolkit::ToolKitRig& kit) {
    kit.share.GameURL = "https://nightsitter.example/rate";
    kit.share.MoreGamesURL = "https://nightsitter.example/more";
    kit.share.PrivacyUrl = "https://nightsitter.example/privacy";
  });
  toolBox->ToolBox_rateUs();
  toolBox->ToolBox_MoreGames();
  toolBox->ToolBox_Privacy();
  EXPECT_EQ(engine->app().openedUrls(),
            (std::vector<std::string>{"https://nightsitter.example/rate", "https://nightsitter.example/more",
                                      "https://nightsitter.example/privacy"}));

  // Without the share component the handler returns without opening anything, so the count stays
  // at the three addresses from above.
  toolBox->Share.Reset();
  toolBox->ToolBox_rateUs();
  EXPECT_EQ(engine->app().openedUrls().size(), 3u);
}

TEST_F(StoreTest, HandlersWithoutAStoreLogInsteadOfFailing) {
  LoadKit();
  // The toolbox itself stays and is still current; only its reference to the store is empty.
  toolBox->DB.Reset();
  EXPECT_NO_THROW({
    toolBox->ToolBox_Sound_On_Off();
    toolBox->ToolBox_AddCoins(5);
  });
  EXPECT_TRUE(Logged("ToolKit_ToolBox.ToolBox_AddCoins: DB is not set on ToolKit"));
  // The switch handler must not write the key either, or the next scene would start with a switch
  // that nothing in this one showed.
  EXPECT_FALSE(PlayerPrefs::HasKey(keys::kDBSetSoundOnOff));
}

}  // namespace
