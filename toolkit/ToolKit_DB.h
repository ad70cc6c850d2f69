#pragma once
// The settings store: sound and music switches, coins, score, quality level and the chosen
// character, kept in the preference store and mirrored in these fields. Loaded once on creation,
// written on every set.
#include <string>

#include "platform/core/Component.h"

namespace game {

class ToolKit_DB : public platform::Component {
 public:
  bool DB_Sound_On_Off = false;  // true = sound effects on
  bool DB_Music_On_Off = false;  // true = music on
  int DB_Coins = 0;              // added since creation, not stored
  int DB_TotalCoins = 0;         // balance, never stored below 0
  int DB_Score = 0;              // added since creation, not stored
  int DB_TotalScore = 0;         // total, never stored below 0
  int DB_QualityLevel = 0;
  int DB_CurrentPlayerID = 0;

  void Awake() override;

  void DB_Get_Quality_Level();
  void DB_Set_Quality_Level();
  void DB_Get_TotalCoins();
  void DB_Set_TotalCoins(int Amount);
  void DB_Get_TotalScore();
  void DB_Set_TotalScore(int Amount);
  void DB_Get_Sound_On_Off();
  void DB_Set_Sound_On_Off();
  void DB_Get_Music_On_Off();
  void DB_Set_Music_On_Off();
  void DB_Get_Character_Idex();
  void DB_Set_Character_Idex(int id);
  void DB_Set_Character_Buy_Idex(const std::string& id);
};

}  // namespace game

// The switch keys are stored inverted (0 = on), so a fresh install has sound and music on.
//
// Balances: a set adds Amount to the *stored* value, not the in-memory one, and clamps the sum at
// 0, so a withdrawal beyond the balance leaves 0 rather than a debt. A negative in-memory balance
// (only a scene can make one) is stored as it is and Amount is not added.
