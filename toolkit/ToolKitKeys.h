#pragma once
// The preference keys of the settings toolkit, spelled as stored. They mirror the game's shared
// key table one for one, so these names can later point at it without touching the callers.
#include <string>

namespace game::toolkit_keys {

inline constexpr const char kQuality[] = "Quality";                            // int, 0
inline constexpr const char kControls[] = "Controls";                          // int, 0
inline constexpr const char kTotalScore[] = "TotalScore";                      // int, 0
inline constexpr const char kMusic[] = "Music";                                // float, 0
inline constexpr const char kSound[] = "Sound";                                // float, 0
inline constexpr const char kDBSaveQualityLevel[] = "DB_Save_Quality_Level";   // int, 0
inline constexpr const char kDBSetTotalCoins[] = "DB_Set_TotalCoins";          // int, 0, never below 0
inline constexpr const char kDBSetTotalScore[] = "DB_Set_TotalScore";          // int, 0, never below 0
inline constexpr const char kDBSetSoundOnOff[] = "DB_Set_Sound_On_Off";        // int, 0 = on
inline constexpr const char kDBSetMusicOnOff[] = "DB_Set_Music_On_Off";        // int, 0 = on
inline constexpr const char kDBSetCharacterIdex[] = "DB_Set_Character_Idex";  // int, 0

// "Player1", "Player2", ...: 1 = character n owned.
inline std::string PlayerKey(int index) { return "Player" + std::to_string(index); }

}  // namespace game::toolkit_keys
