/*
 * Forwards button presses and game events to the settings store, the sound manager and the share
 * component, each held in a reference that may be empty. Handlers that change stored values get
 * the store from RequireDB, which logs an error and returns null when there is none, and the
 * handler then changes nothing. A missing share component gives a warning, while the two switch
 * handlers skip the sound refresh silently. The static helpers start from Instance, so they find
 * nothing until Awake has set it.
 */
#include "toolkit/ToolKit_ToolBox.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "toolkit/Numbers.h"

namespace game {

using namespace platform;

Ref<ToolKit_ToolBox> ToolKit_ToolBox::Instance;

void ToolKit_ToolBox::Awake() {
  // A duplicate leaves Instance alone but still goes on to the frame-rate calls below.
  if (!Instance) Instance = this;
  else Destroy(gameObject());
  Application::SetTargetFrameRate(60);
  Application::SetTargetFrameRate(Screen::refreshRate());
}

ToolKit_DB* ToolKit_ToolBox::RequireDB(const char* handler) const {
  ToolKit_DB* db = DB.Get();
  if (!db) Debug::LogError(std::string("ToolKit_ToolBox.") + handler + ": DB is not set on " + name());
  return db;
}

void ToolKit_ToolBox::ToolBox_Sound_On_Off() {
  ToolKit_DB* db = RequireDB("ToolBox_Sound_On_Off");
  if (!db) return;
  // Stored first, because the status check that follows reads the switches back from the store.
  db->DB_Set_Sound_On_Off();
  if (ToolKit_SoundManager* sound = SoundManager.Get()) sound->Sound_Manager_Check_Sound_Status();
}

void ToolKit_ToolBox::ToolBox_Music_On_Off() {
  ToolKit_DB* db = RequireDB("ToolBox_Music_On_Off");
  if (!db) return;
  db->DB_Set_Music_On_Off();
  if (ToolKit_SoundManager* sound = SoundManager.Get()) sound->Sound_Manager_Check_Sound_Status();
}

void ToolKit_ToolBox::ToolBox_AddCoins(int Amount) {
  if (ToolKit_DB* db = RequireDB("ToolBox_AddCoins")) {
    db->DB_Coins = toolkit::SaturatingAdd(db->DB_Coins, Amount);
    // The setter takes the change, not the new sum: adding 10 to a DB_Coins of 40 makes it 50 and
    // passes 10.
    db->DB_Set_TotalCoins(Amount);
  }
}

void ToolKit_ToolBox::ToolBox_SubCoins(int Amount) {
  // Amount is given as a positive number: 30 goes to the total as -30, and DB_Coins is not written
  // here.
  if (ToolKit_DB* db = RequireDB("ToolBox_SubCoins")) db->DB_Set_TotalCoins(toolkit::Negated(Amount));
}

void ToolKit_ToolBox::ToolBox_AddScore(int Amount) {
  if (ToolKit_DB* db = RequireDB("ToolBox_AddScore")) {
    db->DB_Score = toolkit::SaturatingAdd(db->DB_Score, Amount);
    db->DB_Set_TotalScore(Amount);
  }
}

void ToolKit_ToolBox::ToolBox_SubScore(int Amount) {
  if (ToolKit_DB* db = RequireDB("ToolBox_SubScore")) db->DB_Set_TotalScore(toolkit::Negated(Amount));
}

void ToolKit_ToolBox::ToolBox_Share_Btn(int) {
  if (ToolKit_Share* share = Share.Get()) share->Share_Share_Btn();
  else Debug::LogWarning("ToolKit_ToolBox.ToolBox_Share_Btn: Share is not set on " + name());
}

// The member pointer picks which address to open, so the three link buttons share one null check.
void ToolKit_ToolBox::OpenShareAddress(const std::string ToolKit_Share::*address, const char* handler) const {
  if (ToolKit_Share* share = Share.Get()) Application::OpenURL(share->*address);
  else Debug::LogWarning(std::string("ToolKit_ToolBox.") + handler + ": Share is not set on " + name());
}

void ToolKit_ToolBox::ToolBox_MoreGames() { OpenShareAddress(&ToolKit_Share::MoreGamesURL, "ToolBox_MoreGames"); }
void ToolKit_ToolBox::ToolBox_rateUs() { OpenShareAddress(&ToolKit_Share::GameURL, "ToolBox_rateUs"); }
void ToolKit_ToolBox::ToolBox_Privacy() { OpenShareAddress(&ToolKit_Share::PrivacyUrl, "ToolBox_Privacy"); }

ToolKit_DB* ToolKit_ToolBox::CurrentDB() {
  ToolKit_ToolBox* box = Instance.Get();
  return box ? box->DB.Get() : nullptr;
}

void ToolKit_ToolBox::PlayEffect(int id) {
  ToolKit_ToolBox* box = Instance.Get();
  ToolKit_SoundManager* sound = box ? box->SoundManager.Get() : nullptr;
  if (sound) sound->Sound_Manager_Play_Sound(id);
  else Debug::LogWarning("ToolKit_ToolBox.PlayEffect: no toolbox with a sound manager in this scene");
}

}  // namespace game
