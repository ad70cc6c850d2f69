/*
 * Keeps the fields and the preference store in step: creation loads the fields through the
 * getters, and each setter writes to the store. Coins and score share one clamped update, and the
 * two switches share one toggle. The quality setter takes no argument and stores what the field
 * holds, so the field must be assigned first.
 */
#include "toolkit/ToolKit_DB.h"

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "toolkit/Numbers.h"

namespace game {

using namespace platform;


namespace {
// With 30 stored, an amount of -50 gives -20, so both field and store become 0. The saturating sum
// keeps a huge deposit from wrapping negative, which the clamp would turn into 0.
void UpdateBalance(int& balance, const char* key, int amount) {
  if (balance >= 0) {
    int sum = toolkit::SaturatingAdd(PlayerPrefs::GetInt(key), amount);
    balance = sum < 0 ? 0 : sum;
  }
  PlayerPrefs::SetInt(key, balance);
}

// Turns the switch over: stored 0 (on) becomes 1 (off) and anything else becomes 0.
void ToggleSwitch(bool& on, const char* key) {
  // The new state follows from the stored number alone, whatever the field held before.
  int stored = PlayerPrefs::GetInt(key);
  on = stored != 0;
  PlayerPrefs::SetInt(key, stored == 0 ? 1 : 0);
}
}  // namespace

void ToolKit_DB::Awake() {
  DB_Get_Quality_Level();
  DB_Get_TotalCoins();
  DB_Get_TotalScore();
  DB_Get_Sound_On_Off();
  DB_Get_Music_On_Off();
  DB_Get_Character_Idex();
}

void ToolKit_DB::DB_Get_Quality_Level() { DB_QualityLevel = PlayerPrefs::GetInt(keys::kDBSaveQualityLevel); }
void ToolKit_DB::DB_Set_Quality_Level() { PlayerPrefs::SetInt(keys::kDBSaveQualityLevel, DB_QualityLevel); }

void ToolKit_DB::DB_Get_TotalCoins() { DB_TotalCoins = PlayerPrefs::GetInt(keys::kDBSetTotalCoins); }
void ToolKit_DB::DB_Set_TotalCoins(int Amount) { UpdateBalance(DB_TotalCoins, keys::kDBSetTotalCoins, Amount); }

void ToolKit_DB::DB_Get_TotalScore() { DB_TotalScore = PlayerPrefs::GetInt(keys::kDBSetTotalScore); }
void ToolKit_DB::DB_Set_TotalScore(int Amount) { UpdateBalance(DB_TotalScore, keys::kDBSetTotalScore, Amount); }

void ToolKit_DB::DB_Get_Sound_On_Off() { DB_Sound_On_Off = PlayerPrefs::GetInt(keys::kDBSetSoundOnOff) == 0; }
void ToolKit_DB::DB_Set_Sound_On_Off() { ToggleSwitch(DB_Sound_On_Off, keys::kDBSetSoundOnOff); }

void ToolKit_DB::DB_Get_Music_On_Off() { DB_Music_On_Off = PlayerPrefs::GetInt(keys::kDBSetMusicOnOff) == 0; }
void ToolKit_DB::DB_Set_Music_On_Off() { ToggleSwitch(DB_Music_On_Off, keys::kDBSetMusicOnOff); }

void ToolKit_DB::DB_Get_Character_Idex() { DB_CurrentPlayerID = PlayerPrefs::GetInt(keys::kDBSetCharacterIdex); }
void ToolKit_DB::DB_Set_Character_Idex(int id) {
  PlayerPrefs::SetInt(keys::kDBSetCharacterIdex, id);
  DB_CurrentPlayerID = id;
}

// Here id is the complete preference key, not an index; the value 1 marks the purchase.
void ToolKit_DB::DB_Set_Character_Buy_Idex(const std::string& id) { PlayerPrefs::SetInt(id, 1); }

}  // namespace game
