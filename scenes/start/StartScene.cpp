#include "scenes/start/StartScene.h"

#include "ads/AdServices.h"
#include "ads/Duskling_AdManager.h"
#include "ads/Duskling_Optimizer.h"
#include "common/PrefKeys.h"
#include "frontend/Music.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Camera.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/render/Models.h"
#include "scenes/prefabs/NurseryCorner.h"
#include "scenes/start/StartParts.h"

namespace scenes {

using namespace platform;

namespace {

// The baby asleep in its crib by the window, with the lamp left on: what the player leaves
// behind when the splash hands over.
void AddNursery(Scene& scene) {
  BuildNurseryCorner(scene, {-0.3f, 0.5f, 1.5f});
  GameObject& crib = Models::Crib(scene);
  crib.transform().SetPosition({-0.5f, 0, 1.75f});
  AddMobile(scene, {-0.5f, 0, 1.75f});
  GameObject& baby = Models::Baby(scene, &crib.transform());
  baby.transform().SetLocalPosition({0.1f, 0.5f, 0});
  baby.transform().SetLocalEulerAngles({0, 170, 0});
  GameObject& chest = Models::Chest(scene);
  chest.transform().SetPosition({1.5f, 0, 1.8f});
  chest.transform().SetEulerAngles({0, 200, 0});
  Models::TableLamp(scene, &chest.transform()).transform().SetLocalPosition({0.2f, 0.63f, 0});

  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  camera.transform().SetPosition({0.1f, 1.75f, -1.6f});
  camera.transform().SetEulerAngles({16, 0, 0});
}

// The menu music starts here and carries on into the menu; the stored music switch and volume
// apply from the first note.
void AddMusic(Scene& scene) {
  GameObject& object = scene.CreateObject("Music");
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(Sounds::Get("menu_music"));
  source.loop = true;
  source.bus = AudioBus::Music;
  source.playOnAwake = PlayerPrefs::GetInt(game::keys::kDBSetMusicOnOff) == 0;
  source.volume = PlayerPrefs::GetFloat(game::keys::kVolume, 1.0f);
  object.AddComponent<game::Music>();
}

}  // namespace

void BuildStartScene(Scene& scene) {
  AddNursery(scene);
  // The services outlive the scene: a second start (a script loading it again) keeps the first.
  if (!game::Duskling_AdManager::Instance) game::BuildAdServices(scene);
  start::AddConnectionGate(scene);
  scene.CreateObject("Duskling_Optimizer").AddComponent<game::Duskling_Optimizer>().waitTime = 1.0f;
  AddMusic(scene);
  start::AddConsent(scene, start::AddSplash(scene));
}

}  // namespace scenes
