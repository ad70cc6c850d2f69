#pragma once
// Put on a screen's panel: each time the panel is shown it reports its screen to analytics.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class ToolKit_Firebase_Events : public platform::Component {
 public:
  enum class Events : int32_t {
    SplashScreen = 0,
    MenuScreen = 1,
    GarageScreen = 2,
    CharacterSelectionScreen = 3,
    SettingScreen = 4,
    ExitScreen = 5,
    ShopScreen = 6,
    LevelScreen = 7,
    PauseScreen = 8,
    GameplayScreen = 9,
    GameOverScreen = 10,
    GameCompleteScreen = 11,
    ModeScreen = 12,
    WeatherScreen = 13,
    EnviormentScreen = 14,
    DifficulityScreen = 15,
  };

  Events FirebaseEvents = Events::SplashScreen;  // scene value

  void OnEnable() override;
};

}  // namespace game
