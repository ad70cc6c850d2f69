#pragma once
// Every key the game keeps in the preference store, spelled as stored. Readers and writers use
// these names; the comment says the type and the value read when the key is absent.
#include <string>

namespace game::keys {

// Game, level flow and menus.
inline constexpr const char k1stTime[] = "1stTime";                    // int, 0: first play
inline constexpr const char kAd[] = "ad";                              // int, 0
inline constexpr const char kFromMenu[] = "FromMenu";                  // int, 0
inline constexpr const char kSelectedLevel[] = "SelectedLevel";        // int, 0
inline constexpr const char kTotalLevelsUnlocked[] = "TotalLevelsUnlocked";  // int, 0
inline constexpr const char kUnlockEverything[] = "UnlockEverything";  // int, 0
inline constexpr const char kRemoveAds[] = "RemoveAds";                // int 0, or string "false"
inline constexpr const char kVolume[] = "Volume";                      // float, 1 (presence tested)
inline constexpr const char kSensitivity[] = "Sensitivity";            // float, 50 (presence tested)
inline constexpr const char kHasSaveGame[] = "HasSaveGame";            // int, absent = no save
inline constexpr const char kLoadGame[] = "LoadGame";                  // int, absent = no load
inline constexpr const char kSceneName[] = "SceneName";                // string
inline constexpr const char kFirsttime[] = "firsttime";                // int, written only
inline constexpr const char kComingFromSplash[] = "comingFromSplash";  // int, written only
inline constexpr const char kAge[] = "Age";                            // float, 0
inline constexpr const char kPrivacy[] = "Privacy";                    // int, 0
inline constexpr const char kLevelselection[] = "levelselection";      // int, 0
inline constexpr const char kReturnlevelselection[] = "returnlevelselection";  // int, written only
inline constexpr const char kConcent[] = "concent";                    // int, 0, read only
inline constexpr const char kMainMenuTot[] = "MainMenuTot";            // int, 0, read only
inline constexpr const char kPrivacyPolicy[] = "PrivacyPolicy";        // int, 0, read only
inline constexpr const char kPrivacydone[] = "privacydone";            // int, 0
inline constexpr const char kPrivacyPolicyAccepted[] = "Privacy Policy Accepted";  // int, 0
inline constexpr const char kAdremoved[] = "adremoved";                // int, 0, read only
inline constexpr const char kIsGameStart[] = "isGameStart";            // string, "false"

// Settings toolkit.
inline constexpr const char kQuality[] = "Quality";                    // int, 0
inline constexpr const char kControls[] = "Controls";                  // int, 0
inline constexpr const char kMode[] = "Mode";                          // int, 0 story, 1 one long night, 2 practice
inline constexpr const char kWeather[] = "Weather";                    // int, 0 clear, 1 rain, 2 thunderstorm
inline constexpr const char kEnviorment[] = "Enviorment";              // int, 0 town house, 1 farmhouse
inline constexpr const char kDifficulity[] = "Difficulity";            // int, written only
inline constexpr const char kTotalScore[] = "TotalScore";              // int, 0
inline constexpr const char kMusic[] = "Music";                        // float, 0
inline constexpr const char kSound[] = "Sound";                        // float, 0
inline constexpr const char kDBSaveQualityLevel[] = "DB_Save_Quality_Level";  // int, 0
inline constexpr const char kDBSetTotalCoins[] = "DB_Set_TotalCoins";  // int, 0, never below 0
inline constexpr const char kDBSetTotalScore[] = "DB_Set_TotalScore";  // int, 0, never below 0
inline constexpr const char kDBSetSoundOnOff[] = "DB_Set_Sound_On_Off";  // int, 0 = on
inline constexpr const char kDBSetMusicOnOff[] = "DB_Set_Music_On_Off";  // int, 0 = on
inline constexpr const char kDBSetCharacterIdex[] = "DB_Set_Character_Idex";  // int, 0

// Controls.
inline constexpr const char kInvertLook[] = "InvertLook";              // int, 0 = up looks up, 1 = inverted
inline constexpr const char kCrouchHold[] = "CrouchHold";              // int, 0 = the key toggles, 1 = hold

// Accessibility (the interface reads the first two under the same names, see platform/ui).
inline constexpr const char kCaptions[] = "Captions";                  // int, 1 = captions shown
inline constexpr const char kTextSize[] = "TextSize";                  // int, 0 normal, 1 large, 2 larger
inline constexpr const char kReducedFlashing[] = "ReducedFlashing";    // int, 0; 1 = no flicker or flash
inline constexpr const char kTargetOutline[] = "TargetOutline";        // int, 1 = a ring round the task target

// "Player1", "Player2", ...: 1 = character n owned.
inline std::string PlayerKey(int index) { return "Player" + std::to_string(index); }

}  // namespace game::keys
