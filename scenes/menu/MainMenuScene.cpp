#include "scenes/menu/MainMenuScene.h"

#include "frontend/MainMenu_Ads.h"
#include "frontend/Music.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIFactory.h"
#include "scenes/menu/MenuParts.h"
#include "toolkit/ToolKitBuildSettings.h"

namespace scenes {

using namespace platform;

namespace {
// The menu music began in the start scene on the surviving music object: the menu's sound
// manager takes that source over, so the lullaby goes on instead of starting a second one, and
// the menu's volume, switch and start-game sequence govern it.
void UseSurvivingMusic(game::toolkit::ToolKitRig& kit) {
  game::Music* music = game::Music::instance.Get();
  if (AudioSource* source = music ? music->GetComponent<AudioSource>() : nullptr)
    kit.soundManager.SoundManager_Music_AudioSource = *source;
}

game::ToolKit_Main_Menu& AddNavigator(GameObject& object) {
  auto& nav = object.AddComponent<game::ToolKit_Main_Menu>();
  nav.toolKit_Main_Menu_Privacy_Policy_URL = game::build_settings::kPrivacyUrl;
  nav.toolKit_Main_Menu_More_Games_URL = game::build_settings::kMoreGamesURL;
  nav.toolKit_Main_Menu_Rate_Us_URL = game::build_settings::kGameURL;
  return nav;
}
}  // namespace

void BuildMainMenuScene(Scene& scene) {
  game::toolkit::ToolKitRig kit = game::toolkit::AddToolKit(scene);
  UseSurvivingMusic(kit);
  GameObject& object = scene.CreateObject("MainMenu");
  auto& menu = object.AddComponent<game::MainMenu>();
  menu.levelSceneName = game::kGameplayScene;
  game::ToolKit_Main_Menu& nav = AddNavigator(object);
  auto& ads = object.AddComponent<game::MainMenu_Ads>();
  menu::MenuScene m{scene, menu, nav, ads, kit, UI::CreateCanvas(scene, "MenuCanvas"),
                    UI::CreateCanvas(scene, "OverlayCanvas", 20)};
  menu::AddMenuRoom(m);
  menu::AddSettingsScreen(m);
  GameObject& levels = menu::AddLevelSelection(m);
  menu::AddOptionChain(m);
  menu::AddGarage(m);
  menu::AddExitScreen(m);
  menu::AddMainScreen(m, levels);
  menu::AddCoinBadge(m);
  menu::AddOverlays(m);
}

}  // namespace scenes
