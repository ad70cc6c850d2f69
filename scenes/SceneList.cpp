/*
 * Hands the scene manager a name and a builder function for each scene, then registers the
 * prefabs. The builders are passed as functions, not called here. The order of the calls carries
 * meaning, because a scene's position is its build index.
 */
#include "scenes/SceneList.h"

#include "ads/AdServices.h"
#include "care/BookFixtureScene.h"
#include "enemy/EnemyFixtureScene.h"
#include "frontend/FrontendFixtureScenes.h"
#include "interaction/InteractionFixtureScene.h"
#include "platform/core/SceneManager.h"
#include "platform/window/FixtureRoom.h"
#include "scenes/fixtures/GameControlFixture.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/start/StartScene.h"
#include "toolkit/ToolKitDemoScene.h"

namespace scenes {

void RegisterAll(platform::SceneManager& manager) {
  // Build indexes 0, 1 and 2: the start scene, the main menu and the house.
  manager.Register("Start", BuildStartScene);
  manager.Register("MainMenu", BuildMainMenuScene);
  manager.Register("Gameplay", BuildGameplay);
  // These follow the three game scenes, from index 3 here to 10 for "FixtureRoom"; a scene
  // inserted higher up would shift the indexes of those after it.
  manager.Register("ToolkitDemo", game::toolkit::BuildSettingsDemoScene);
  manager.Register("AdsDemo", game::BuildAdsDemoScene);
  manager.Register("GameControlFixture", BuildGameControlFixture);
  manager.Register("InteractionFixture", game::BuildInteractionFixture);
  manager.Register("BookFixture", game::BuildBookFixture);
  manager.Register("FrontendStart", game::BuildFrontendStartFixture);
  manager.Register("EnemyFixture", game::BuildEnemyFixture);
  manager.Register("FixtureRoom", platform::window::BuildFixtureRoom);
  RegisterPrefabs();
}

}  // namespace scenes
