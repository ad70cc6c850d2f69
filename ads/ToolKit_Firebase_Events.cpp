/*
 * Turns the screen value set on the component into one call on the façade's analytics whenever the
 * object is enabled. The analytics methods drop their event while analytics is not up, so a panel
 * shown too early goes unreported and is not sent later.
 */
#include "ads/ToolKit_Firebase_Events.h"

#include "ads/Duskling_AdManager.h"
#include "analytics/Duskling_Analytics.h"

namespace game {

void ToolKit_Firebase_Events::OnEnable() {
  // A scene started without the start scene has no façade and so no analytics to tell.
  Duskling_AdManager* facade = Duskling_AdManager::Instance.Get();
  if (!facade) return;
  Duskling_Analytics& analytics = *facade->VerrowAnalytics;
  // Some screens are reported under another name: GameOverScreen (10) calls
  // GameFailed_Screen_Event, which sends "GameFailed_Screen". A new enum value needs its own case
  // here, or it falls to the default and reports nothing.
  switch (FirebaseEvents) {
    case Events::SplashScreen: analytics.Splash_Screen_Event(); break;
    case Events::MenuScreen: analytics.Main_Menu_Screen_Event(); break;
    case Events::GarageScreen: analytics.Garage_Screen_Event(); break;
    case Events::CharacterSelectionScreen: analytics.Character_Selection_Screen_Event(); break;
    case Events::SettingScreen: analytics.Setting_Screen_Event(); break;
    case Events::ExitScreen: analytics.Exit_Screen_Event(); break;
    case Events::ShopScreen: analytics.Shop_Screen_Event(); break;
    case Events::LevelScreen: analytics.LevelSelection_Screen_Event(); break;
    case Events::PauseScreen: analytics.GamePaused_Screen_Event(); break;
    case Events::GameplayScreen: analytics.Gameplay_Screen_Event(); break;
    case Events::GameOverScreen: analytics.GameFailed_Screen_Event(); break;
    case Events::GameCompleteScreen: analytics.GameComplete_Screen_Event(); break;
    case Events::ModeScreen: analytics.Mode_Screen_Event(); break;
    case Events::WeatherScreen: analytics.Weather_Screen_Event(); break;
    case Events::EnviormentScreen: analytics.Enviorment_Screen_Event(); break;
    case Events::DifficulityScreen: analytics.Difficulity_Screen_Event(); break;
    default: break;  // a value outside the list reports nothing
  }
}

}  // namespace game
