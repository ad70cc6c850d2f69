#pragma once

namespace game {

// Key names of the template, each equal to its own name. Only isGameStart is read through here.
struct SharedPref {
  static constexpr const char* levelnumber = "levelnumber";
  static constexpr const char* PlayFirstTime = "PlayFirstTime";
  static constexpr const char* Tutorial = "Tutorial";
  static constexpr const char* SelectedLevel = "SelectedLevel";
  static constexpr const char* UnlockedLevel = "UnlockedLevel";
  static constexpr const char* Alllevelunlock = "Alllevelunlock";
  static constexpr const char* unlockeverthing = "unlockeverthing";
  static constexpr const char* RemoveAds = "RemoveAds";
  static constexpr const char* coin = "coin";
  static constexpr const char* isGameStart = "isGameStart";
  static constexpr const char* Training = "Training";
  static constexpr const char* Sound = "Sound";
};

}  // namespace game
