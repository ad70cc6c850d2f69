/*
 * Builds the whole gameplay scene in one pass and wires its parts together. BuildGameplay makes
 * the house, doors, player and controller first, has the room builders fill one Props record,
 * copies what they made into the controller, then adds the HUD, the levels and the enemies. The
 * controller is the meeting point: several helpers set its fields or read ones set earlier, so the
 * calls cannot be reordered freely. Steps that search the whole scene come late, because they see
 * only what already exists.
 */
#include "scenes/gameplay/GameplayScene.h"

#include <memory>

#include "care/BabyBehaviour.h"
#include "care/BabyMonitor.h"
#include "care/BookReading.h"
#include "care/HeldPose.h"
#include "common/PrefKeys.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/NightSpeech.h"
#include "interaction/Door.h"
#include "interaction/Inventory.h"
#include "interaction/Lock.h"
#include "interaction/StaysInHouse.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Camera.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "player/PlayerController.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/SaveIds.h"
#include "save/SaveGameManager.h"
#include "scenes/gameplay/Doors.h"
#include "scenes/gameplay/Dressing.h"
#include "scenes/gameplay/HouseCells.h"
#include "scenes/gameplay/EnemyInHouse.h"
#include "scenes/gameplay/House.h"
#include "scenes/gameplay/HousePlan.h"
#include "scenes/gameplay/HidingPlaces.h"
#include "scenes/gameplay/Hud.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/Levels.h"
#include "scenes/gameplay/Outside.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"
#include "scenes/prefabs/Look.h"
#include "toolkit/ToolKitRig.h"

namespace scenes {

using namespace platform;

namespace {

// Each beside its door's latch, in view as the sitter comes in, not behind the open leaf.
void Switches(Scene& scene, const house::Shell& shell, Props& props) {
  // The hall's walls stand at z 1 and -1, so 1.07 is just inside the room. Each switch takes its
  // own room's light from the shell, and at() throws if there is no light by that name.
  parts::Switch(scene, "KitchenSwitch", {-3.3f, 0, 1.07f}, 180, *shell.lights.at("Kitchen"), true);
  parts::Switch(scene, "NurserySwitch", {4.3f, 0, 1.07f}, 180, *shell.lights.at("Nursery"), false);
  parts::Switch(scene, "LivingRoomSwitch", {-4.7f, 0, -1.07f}, 0, *shell.lights.at("LivingRoom"), true);
  parts::Switch(scene, "BedroomSwitch", {2.7f, 0, -1.07f}, 0, *shell.lights.at("Bedroom"), false);
  // Goes into props for BuildLevels, which is handed the same record later, so the switches have
  // to be up before it runs.
  props.targets["NurserySwitch"] = scene.Find("NurserySwitch")->transform();
}

void SaveIds(const HouseDoors& doors) {
  int door = 0;
  // Ids follow the place in this list, from 0 for KitchenDoor to 4 for ClosetDoor. Another order
  // would tie stored states to the wrong doors, so a new door belongs at the end. A name that
  // BuildDoors did not make throws.
  for (const char* name : {"KitchenDoor", "NurseryDoor", "LivingDoor", "BedroomDoor", "ClosetDoor"}) {
    game::ObjectSaveID& save = doors.doors.at(name)->gameObject().AddComponent<game::ObjectSaveID>();
    save.objectID = save_ids::Door(door++);
    save.objectType = game::ObjectType::door;
  }
  int padlock = 0;
  // Padlocks are not named here, so their ids rest on the order in which BuildDoors listed them.
  for (const Ref<game::Lock>& lock : doors.padlocks) {
    game::ObjectSaveID& save = lock->gameObject().AddComponent<game::ObjectSaveID>();
    save.objectID = save_ids::Padlock(padlock++);
    save.objectType = game::ObjectType::locks;
  }
}

GameObject& VanishBurst(Scene& scene) {
  GameObject& burst = scene.CreateObject("PARTICLES");
  ParticleSystem::MakeVanishBurst(burst.AddComponent<ParticleSystem>());
  AudioSource& pop = burst.AddComponent<AudioSource>();
  pop.SetClip(Sounds::Get("pop"));
  pop.spatialBlend = 1;
  burst.SetActive(false);
  return burst;
}

// The intro of the very first night: words over the dark house, gone after a while.
GameObject& Cutscene(GameObject& canvas) {
  Text& words = UI::CreateText(canvas, "cutscene", UI::kCenter, {1000, 200}, {0, 80},
                               "Your first night sitting. The parents are out until morning.\n"
                               "Look after the baby, one task at a time. Something else is in the house.",
                               30);
  words.color = Palette::kPastelCream;
  Animation& timeline = words.gameObject().AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("Intro", WrapMode::Once);
  // The clip switches its own object: on at 0, off at 9 seconds. The length of 9.1 runs a little
  // past that last step, so the step is reached before the clip ends.
  clip->SetCurve("", AnimatedProperty::Active, AnimationCurve::Steps({{0, 1}, {9.0f, 0}}));
  clip->SetLength(9.1f);
  timeline.AddClip(clip);
  timeline.clip = clip;
  words.gameObject().SetActive(false);
  return words.gameObject();
}

// One long night's words between two nights, over the darkened house.
void NextNightCard(GameObject& canvas, game::GameControll& controller) {
  GameObject& card = look::Backdrop(canvas, "nextNightPanel", false, 0.85f);
  Text& words = UI::CreateText(card, "nextNightText", UI::kCenter, {1000, 200}, {0, 40}, "", 40);
  words.color = Palette::kPastelCream;
  controller.nextNightPanel = card;
  controller.nextNightText = words;
}

void GuidesToTheBaby(GameObject& canvas, game::GameControll& controller, PlayerRig& rig, Props& props) {
  Image& arrow = UI::CreateImage(canvas, "babyNavigation", UI::kTop, {56, 56}, {0, -150},
                                 Sprites::Icon(IconShape::ArrowUp, 64, Palette::kGlow));
  arrow.raycastTarget = false;
  game::PointTowards& point = arrow.gameObject().AddComponent<game::PointTowards>();
  point.controller = controller;
  point.target = props.baby;
  point.view = rig.camera->transform();
  point.arrow = arrow.rectTransform();
  arrow.gameObject().SetActive(false);
  controller.babyNavigation = arrow.gameObject();

  // controller.Detector must be set and carry a Text by now, as the monitor goes on that object
  // and uses its Text for the readout.
  game::BabyMonitor& monitor = controller.Detector->AddComponent<game::BabyMonitor>();
  monitor.baby = props.baby;
  monitor.view = rig.camera->transform();
  monitor.readout = controller.Detector->GetComponent<Text>();
}

void TaskAudio(GameObject& controllerObject, GameObject& canvas, game::GameControll& controller) {
  AudioSource& voice = controllerObject.AddComponent<AudioSource>();
  voice.playOnAwake = false;
  controller.taskAudioSource = voice;
  Button& again = UI::CreateButton(canvas, "TaskAudioBtn", UI::kTop, {64, 64}, {470, -30}, "",
                                   Sprites::Icon(IconShape::Speaker, 64, Color::white()));
  again.onClick.Add(Ref<game::GameControll>(controller), &game::GameControll::PlayTaskSound);
  again.gameObject().SetActive(false);
  controller.TaskAudioBtn = again.gameObject();
}

// The night's own music (the drone) on the toolkit's music source, from the scene's first frame
// when the music switch is on; the music level and switch act on it through the music bus.
void PlayNightMusic(game::ToolKit_SoundManager& sound) {
  AudioSource* music = sound.SoundManager_Music_AudioSource.Get();
  if (!music) return;
  music->SetClip(sound.SoundManager_GamePlayMusicClip);
  // The stored value is the other way round: 0 means music on, anything else keeps the source from
  // starting by itself.
  music->playOnAwake = PlayerPrefs::GetInt(game::keys::kDBSetMusicOnOff) == 0;
}

// Everything physics moves (items, the baby, fallen padlocks) comes back if it is lost.
void KeepMovablesInHouse(Scene& scene) {
  const float margin = 0.3f;  // a thing against an outer wall is still inside
  for (GameObject* object : scene.ObjectsInHierarchyOrder()) {
    if (!object->GetComponent<Rigidbody>()) continue;
    game::StaysInHouse& guard = object->AddComponent<game::StaysInHouse>();
    // The box reaches 0.5 below y 0 and 1 above the ceiling, so a thing that is tossed up or sinks
    // slightly into the floor is not taken for lost.
    guard.houseMin = {house::kWest - margin, -0.5f, house::kSouth - margin};
    guard.houseMax = {house::kEast + margin, house::kCeiling + 1.0f, house::kNorth + margin};
  }
}

}  // namespace

void BuildGameplay(Scene& scene) {
  layers::NameLayers();
  // Set before anything is built, so the mesh is made for these sizes: a path keeps 0.3 from the
  // walls and needs 1.8 of headroom.
  NavMeshBuildSettings& nav = scene.Extension<NavMesh>().settings;
  nav.agentRadius = 0.3f;
  nav.agentHeight = 1.8f;

  house::Shell shell = house::BuildShell(scene);
  BuildOutside(scene, shell);
  HouseDoors doors = BuildDoors(scene, shell);
  house::AddRenderCells(scene, shell);
  // The sitter starts near the west end, looking east along the hall towards the place where the
  // enemy begins on the second to fourth nights.
  PlayerRig rig = BuildPlayerRig(scene, {-6.8f, 0.92f, 0}, 90);
  PlayNightMusic(game::toolkit::AddToolKit(scene).soundManager);

  GameObject& controllerObject = scene.CreateObject("GameController");
  game::GameControll& controller = controllerObject.AddComponent<game::GameControll>();
  game::SaveGameManager& save = controllerObject.AddComponent<game::SaveGameManager>();
  // Nothing the player can move leaves the house; the margin takes a throw against a wall.
  constexpr float kSaveMargin = 2.0f;
  // With the house from -8 to 8 and -6 to 6, the area is -10 to 10 in x and -8 to 8 in z, and goes
  // 2 below y 0 and 2 above the ceiling.
  save.houseArea = game::SaveArea{{-8 - kSaveMargin, -kSaveMargin, -6 - kSaveMargin},
                                  {8 + kSaveMargin, house::kCeiling + kSaveMargin, 6 + kSaveMargin}};
  controller.lifeCount = 3;
  controller.hideCursor = true;
  controller.adTest = true;
  controller.player = rig.player;
  controller.inventory = rig.inventory;
  controller.playerSpawnPoint = rig.spawn;
  // The fifth night swaps the ends: the sitter wakes in the east facing west, and AddEnemy starts
  // the enemy at x -7.3 when the level is 4. Move one and the other has to follow.
  controller.playerSpawnPointLevel5 = parts::Spot(scene, "playerSpawnPointLevel5", {4.5f, 0.92f, 0}, -90).transform();
  controller.playerCam = rig.camera;
  rig.player->gameControll = controller;

  // The Build calls below fill in this record and the wiring after them reads it. A field is not
  // ready until its builder has run, so the wiring cannot move above the builders.
  Props props;
  props.vanishVolumes = scene.CreateObject("VanishVolumes");  // filled, and given to the fifth night, by the levels
  BuildBaby(scene, props);
  props.baby->AddComponent<game::HeldPose>().arms = rig.inventory->handsPos[1];  // the arms: the item table's hand 1
  BuildKitchen(scene, rig, props);
  BuildNursery(scene, rig, props);
  BuildLivingRoom(scene, rig, props);
  BuildBedroom(scene, rig, props);
  BuildClosetAndHall(scene, rig, props);
  DressRooms(scene);
  Switches(scene, shell, props);
  SaveIds(doors);

  controller.baby = props.baby;
  controller.BabyObj = props.babyState;
  controller.cry = props.babyCry;
  controller.level3BabyTransform = props.level3BabyPlace;
  controller.pianoPlay = props.pianoPlay;
  controller.chairMesh = props.chairMesh;
  controller.babyCotMesh = props.babyCotMesh;
  controller.changingTableMesh = props.changingTableMesh;
  controller.book = props.book;
  controller.BookLeftPage = props.bookLeftPage;
  controller.BookRightPage = props.bookRightPage;
  controller.PARTICLES = VanishBurst(scene);
  controller.Level5Door = doors.doors.at("ClosetDoor")->gameObject();

  Hud hud = BuildHud(scene, controller, rig);
  Button& saveButton = *hud.saveButton->GetComponent<Button>();
  saveButton.onClick.Add(Ref<game::SaveGameManager>(save), &game::SaveGameManager::Save);
  save.saveButton = saveButton;
  // The book and the HUD are built apart and meet only here. The look area is found by its full
  // path, so renaming an object on that path leaves the book without it.
  if (game::BookReading* reading = props.book->GetComponent<game::BookReading>())
    reading->lookArea = scene.Find("HUD/ui/gameControllPanel/LookArea");
  // Under the play interface, so the fades and panels drawn after it cover them.
  controller.cutscene = Cutscene(*controller.ui);
  NextNightCard(*controller.ui, controller);
  GuidesToTheBaby(*controller.ui, controller, rig, props);
  PeekViews(scene, *rig.player);
  TaskAudio(controllerObject, *controller.ui, controller);
  // Comes once props are full and the switch target is registered. The roots it returns are what
  // AddEnemies hangs each night's enemy under.
  LevelRoots levels = BuildLevels(scene, controller, props);
  controllerObject.AddComponent<game::NightSpeech>().controller = controller;
  AddEnemies(scene, levels, rig, props, controller);
  // In practice mode the player has no FootstepNoise from AddEnemies at this point, because that
  // returns before adding it.
  CoverFootstepsWithThunder(scene, rig.player->gameObject());
  // Last, because it guards only the objects that have a Rigidbody by now; one added later would
  // not be brought back.
  KeepMovablesInHouse(scene);
}

}  // namespace scenes
