#include "scenes/SceneList.h"

#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "ads/AdServices.h"
#include "care/BookFixtureScene.h"
#include "enemy/EnemyFixtureScene.h"
#include "interaction/InteractionFixtureScene.h"
#include "scenes/fixtures/GameControlFixture.h"
#include "scenes/gameplay/GameplayScene.h"
#include "frontend/FrontendFixtureScenes.h"
#include "toolkit/ToolKitDemoScene.h"

namespace scenes {

namespace {
// The first scene until the game's own start scene is authored: an empty, lit-less room with a
// camera, so the hosts have something to run.
void BuildStart(platform::Scene& scene) {
  platform::GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<platform::Camera>();
  camera.transform().SetPosition({0, 1.6f, 0});
}
}  // namespace

void RegisterAll(platform::SceneManager& manager) {
  manager.Register("Start", BuildStart);
  manager.Register("ToolkitDemo", game::toolkit::BuildSettingsDemoScene);
  manager.Register("AdsDemo", game::BuildAdsDemoScene);
  manager.Register("GameControlFixture", BuildGameControlFixture);
  manager.Register("InteractionFixture", game::BuildInteractionFixture);
  manager.Register("BookFixture", game::BuildBookFixture);
  manager.Register("FrontendStart", game::BuildFrontendStartFixture);
  manager.Register("MainMenu", game::BuildFrontendMenuFixture);
  manager.Register("Gameplay", BuildGameplay);
  manager.Register("EnemyFixture", game::BuildEnemyFixture);
}

}  // namespace scenes
