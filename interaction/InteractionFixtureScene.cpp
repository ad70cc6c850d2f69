/*
 * Builds a small room in code: a floor, a player with camera and hand, a bottle on a table, a sink
 * that needs it, a hungry baby and the screens around them. BuildInteractionFixture is the entry
 * point, and each helper creates one part and returns what later parts must refer to. The order
 * follows those references: the sink needs the player's inventory, the controller needs player and
 * baby, and the screens need controller, inventory and ray. The one level's two tasks, washing and
 * feeding, match the sink and the baby.
 */
#include "interaction/InteractionFixtureScene.h"

#include <memory>
#include <string>

#include "care/BabyBehaviour.h"
#include "gamecontrol/GameControll.h"
#include "interaction/Interact.h"
#include "interaction/Inventory.h"
#include "interaction/Item.h"
#include "interaction/ItemHolder.h"
#include "interaction/ItemInfo.h"
#include "interaction/ItemsDatabase.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// Both layers serve as bit numbers in 32-bit masks, so they must stay within 0 to 31; 8 and 9
// become 256 and 512.
constexpr int kPlayerLayer = 8;
constexpr int kHeldItemLayer = 9;
// The database entry, the bottle's Item and the sink's needItem must share this number, or the
// sink answers the bottle with its clue.
constexpr int32_t kBottleID = 1;
const char* const kInteractTag = "Interactable";
const Color kBacking{0.08f, 0.09f, 0.12f, 0.85f};

// Gives the clip a name and a length but no motion, so it can be played by name and takes time
// without moving anything.
std::shared_ptr<AnimationClip> StillClip(const std::string& name, float seconds, WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>(name, wrap);
  clip->SetLength(seconds);
  return clip;
}

// For panels and markers the controller must refer to but that start out of sight.
GameObject& Hidden(Scene& scene, const std::string& name) {
  GameObject& object = scene.CreateObject(name);
  object.SetActive(false);
  return object;
}

GameObject& Block(Scene& scene, const std::string& name, Vector3 position, Vector3 size) {
  GameObject& block = scene.CreateObject(name);
  block.transform().SetPosition(position);
  block.AddComponent<BoxCollider>().size = size;
  return block;
}

// Plain pointers that own nothing; they are valid only while the player's objects exist.
struct PlayerRig {
  PlayerController* player;
  Inventory* inventory;
  Interact* ray;
};

PlayerRig BuildPlayer(Scene& scene) {
  GameObject& body = scene.CreateObject("Player");
  body.tag = "Player";
  body.layer = kPlayerLayer;
  // With the controller centred on the body, a height of 1.8 puts the feet at 1.0 - 0.9 = 0.1,
  // just above the floor's top at 0.
  body.transform().SetPosition({0, 1.0f, -2});
  body.AddComponent<NavMeshIgnore>();
  CharacterController& mover = body.AddComponent<CharacterController>();
  mover.height = 1.8f;
  mover.radius = 0.3f;
  body.AddComponent<AudioSource>().playOnAwake = false;
  Inventory& inventory = body.AddComponent<Inventory>();

  GameObject& camera = scene.CreateObject("PlayerCamera", body);
  camera.tag = "MainCamera";
  camera.transform().SetLocalPosition({0, 0.7f, 0});
  Camera& view = camera.AddComponent<Camera>();
  camera.AddComponent<AudioListener>();
  Animation& cameraAnimation = camera.AddComponent<Animation>();
  for (const char* clip : {"Idle", "Walk", "Hit"}) cameraAnimation.AddClip(StillClip(clip, 1.0f, WrapMode::Loop));
  GameObject& hand = scene.CreateObject("Hand", camera);
  hand.transform().SetLocalPosition({0.3f, -0.3f, 0.5f});
  hand.AddComponent<Animation>();

  Interact& ray = camera.AddComponent<Interact>();
  ray.rayDistance = 3.0f;
  // The camera sits within the player's own body, so bit 8 is cleared to keep the ray from
  // stopping there; clearing bit 9 does the same for the item in the hand.
  ray.interactLayers = Physics::kDefaultRaycastLayers & ~(1u << kPlayerLayer) & ~(1u << kHeldItemLayer);
  ray.interactTag = kInteractTag;
  ray.inventory = inventory;

  inventory.cam = view;
  inventory.interact = ray;
  inventory.handsPos = {Ref<Transform>(hand.transform())};
  inventory.itemCameraLayerID = kHeldItemLayer;
  inventory.itemLayerID = 0;
  GameObject& table = scene.CreateObject("ItemsDatabase");
  ItemsDatabase& database = table.AddComponent<ItemsDatabase>();
  database.Items.push_back({"feeder", kBottleID, {}, 0});
  inventory.database = database;

  PlayerController& player = body.AddComponent<PlayerController>();
  player.walkSpeed = 3;
  player.crouchSpeed = 1.5f;
  // The standing values repeat the rig above, 1.8 from mover.height and 0.7 from the camera's
  // local height; change them together.
  player.normalHeight = 1.8f;
  player.crouchHeight = 1.0f;
  player.cameraNormalOffset = 0.7f;
  player.cameraCrouchOffset = 0.3f;
  player.cameraTransform = camera.transform();
  player.cameraAnimation = cameraAnimation;
  player.cameraIdleAnimName = "Idle";
  player.cameraMoveAnimName = "Walk";
  player.cameraHitAnimName = "Hit";
  // Every layer except the player's own, so the body does not count as an obstacle to itself.
  player.obstacleLayers = ~(1u << kPlayerLayer);
  player.legsFixTime = 2;
  return {&player, &inventory, &ray};
}

// Tag and ItemInfo go on together because Interact ignores an object that lacks either.
void Interactable(GameObject& object, const std::string& itemName, const std::string& clue) {
  object.tag = kInteractTag;
  ItemInfo& info = object.AddComponent<ItemInfo>();
  info.itemName = itemName;
  info.ClueTxt = clue;
}

void BuildBottle(Scene& scene) {
  Block(scene, "Table", {-1.5f, 0.4f, 1.0f}, {1.0f, 0.8f, 0.6f});
  GameObject& bottle = scene.CreateObject("feeder");
  // The table's top is at 0.4 + 0.4 = 0.8 and the bottle's underside at 0.91 - 0.1 = 0.81, so it
  // starts 0.01 clear and settles instead of overlapping.
  bottle.transform().SetPosition({-1.5f, 0.91f, 1.0f});
  bottle.AddComponent<NavMeshIgnore>();
  bottle.AddComponent<BoxCollider>().size = {0.08f, 0.2f, 0.08f};
  bottle.AddComponent<Rigidbody>().mass = 0.3f;
  Item& item = bottle.AddComponent<Item>();
  item.itemID = kBottleID;
  item.itemName = "Bottle";
  item.pickupSound = Sounds::Get("pickup");
  Interactable(bottle, "Bottle", "");
}

// The spot's plate lies on the counter just under the spot, so a bottle put there stands on it.
void BuildWashingSpot(Scene& scene, Inventory& inventory) {
  Block(scene, "Counter", {1.5f, 0.4f, 1.0f}, {1.2f, 0.8f, 0.8f});
  GameObject& spot = scene.CreateObject("WashingSpot");
  spot.transform().SetPosition({1.5f, 0.92f, 1.0f});
  BoxCollider& basin = spot.AddComponent<BoxCollider>();  // a plate lying on the counter
  // The plate's centre lands at 0.92 - 0.11 = 0.81 and it spans 0.80 to 0.82, resting on the
  // counter's top at 0.8. A bottle centred on the spot at 0.92 has its underside at 0.82, exactly
  // on the plate.
  basin.center = {0, -0.11f, 0};
  basin.size = {0.8f, 0.02f, 0.8f};
  Interactable(spot, "Sink", "Bring the bottle here to wash it");
  GameObject& water = scene.CreateObject("Water", spot);
  water.transform().SetLocalPosition({0, 0.4f, 0});
  AudioSource& running = water.AddComponent<AudioSource>();
  running.SetClip(Sounds::Get("water_loop"));
  running.loop = true;
  // Starts hidden; the holder reaches it through WaterParticles.
  water.SetActive(false);
  ItemHolder& holder = spot.AddComponent<ItemHolder>();
  holder.inventory = inventory;
  holder.needItem = kBottleID;
  holder.PlaceforWashing = true;
  holder.WaterParticles = water;
}

BabyBehaviour& BuildBaby(Scene& scene) {
  GameObject& baby = scene.CreateObject("Baby");
  baby.transform().SetPosition({0, 0.3f, 3.0f});
  baby.AddComponent<NavMeshIgnore>();
  baby.AddComponent<SphereCollider>().radius = 0.2f;
  // Kinematic, so gravity does not drop the baby, whose sphere ends at 0.3 - 0.2 = 0.1, above the
  // floor.
  baby.AddComponent<Rigidbody>().isKinematic = true;
  BabyBehaviour& state = baby.AddComponent<BabyBehaviour>();
  state.hunger = HungerState::isbabyhungry;
  return state;
}

Tasks Task(TaskState kind, const std::string& text) {
  Tasks task;
  task.taskState = kind;
  task.taskdes = text;
  return task;
}

void BuildScreens(Scene& scene, GameControll& controller, Inventory& inventory, Interact& ray) {
  GameObject& canvas = UI::CreateCanvas(scene, "Canvas", 0);
  controller.Discription = UI::CreateText(canvas, "Discription", UI::kTop, {900, 80}, {0, -40}, "", 32);
  Image& infoBar = UI::CreateImage(canvas, "infoBar", UI::kBottom, {640, 64}, {0, 150}, nullptr, kBacking);
  controller.infoBar = infoBar.gameObject();
  // The text is created under the bar's object, so hiding infoBar hides the text with it.
  controller.infoBarTxt = UI::CreateText(*controller.infoBar, "infoBarTxt", UI::kCenter, {620, 60}, {}, "", 24);
  controller.infoBar->SetActive(false);
  Button& putHere = UI::CreateButton(canvas, "dropBtn", UI::kBottomRight, {180, 72}, {-40, 140}, "Put here");
  // This button and DropButton below call the same DropItem; this one belongs to the controller,
  // the other to the inventory.
  putHere.onClick.Add(Ref<Inventory>(inventory), &Inventory::DropItem);
  controller.dropBtn = putHere.gameObject();
  controller.dropBtn->SetActive(false);

  Button& interact = UI::CreateButton(canvas, "InteractButton", UI::kBottomRight, {180, 72}, {-40, 40}, "Use");
  // Feeds the same named input that Interact::Update polls, so the screen button and a bound key
  // take one path.
  interact.onClick.Add([] { Input::State().PressButton("Interact"); });
  interact.gameObject().SetActive(false);
  ray.interactButton = interact.gameObject();
  Image& bar = UI::CreateImage(canvas, "InteractBar", UI::kCenter, {360, 48}, {0, -80}, nullptr, kBacking);
  ray.barTxt = UI::CreateText(bar.gameObject(), "barTxt", UI::kCenter, {340, 44}, {}, "", 24);
  bar.gameObject().SetActive(false);
  ray.InteractBar = bar.gameObject();

  Button& drop = UI::CreateButton(canvas, "DropButton", UI::kBottomLeft, {180, 72}, {40, 40}, "Drop");
  drop.onClick.Add(Ref<Inventory>(inventory), &Inventory::DropItem);
  // The inventory keeps the button's Image, and Interact shows or hides the whole button through
  // that Image's object.
  inventory.DropButton = drop.GetComponent<Image>();
}

void BuildFadeScreens(Scene& scene, GameControll& controller) {
  GameObject& fade = scene.CreateObject("fadeScreen");
  Animation& fadeAnimation = fade.AddComponent<Animation>();
  for (const char* clip : {"Fade", "FadeOut", "FadeIn"}) fadeAnimation.AddClip(StillClip(clip, 1.0f, WrapMode::Once));
  controller.fadeScreen = fadeAnimation;
  // This name and the next must match clips added above, since clips are found by name.
  controller.fadeOutAnimName = "FadeOut";
  controller.fadeInAnimName = "FadeIn";
}
}  // namespace

void BuildInteractionFixture(Scene& scene) {
  // Held items neither push the player nor block its ray.
  Physics::IgnoreLayerCollision(kPlayerLayer, kHeldItemLayer);
  // Centred at -0.5 and 1 thick, so the walking surface lies at y 0, which the other heights
  // assume.
  Block(scene, "Floor", {0, -0.5f, 0}, {12, 1, 12});
  GameObject& spawn = scene.CreateObject("playerSpawnPoint");
  // The same coordinates as the player's start in BuildPlayer; move both together.
  spawn.transform().SetPosition({0, 1.0f, -2});

  PlayerRig rig = BuildPlayer(scene);
  BuildBottle(scene);
  BuildWashingSpot(scene, *rig.inventory);
  BabyBehaviour& baby = BuildBaby(scene);

  GameControll& controller = scene.CreateObject("GameController").AddComponent<GameControll>();
  controller.player = *rig.player;
  controller.inventory = *rig.inventory;
  controller.baby = baby.gameObject();
  controller.BabyObj = baby;
  controller.playerSpawnPoint = spawn.transform();
  controller.lifeCount = 3;
  // Player and controller refer to each other, so this link has to wait until both exist.
  rig.player->gameControll = controller;
  controller.levels.push_back(Hidden(scene, "level0"));
  // Creates the entry that the next statement indexes; on an empty vector levelData[0] would be
  // out of range.
  controller.Levelmanger.levelData.resize(1);
  // The list order is the task index: Find(0, 0) gives washing, Find(0, 1) feeding and Find(0, 2)
  // nullptr.
  controller.Levelmanger.levelData[0].tasks = {Task(TaskState::wash, "Wash the bottle at the sink"),
                                               Task(TaskState::feed, "Feed the baby")};
  controller.pausePanel = Hidden(scene, "pausePanel");
  controller.gameOverPanel = Hidden(scene, "gameOverPanel");
  controller.gameWinPanel = Hidden(scene, "gameWinPanel");
  controller.LoadingPanel = Hidden(scene, "LoadingPanel");
  controller.restartPanel = Hidden(scene, "restartPanel");
  controller.AdPopup = Hidden(scene, "AdPopup");
  controller.AdWAitPanel = Hidden(scene, "AdWAitPanel");
  controller.babyNavigation = Hidden(scene, "babyNavigation");
  controller.findTheBabyTxt = Hidden(scene, "findTheBabyTxt");
  controller.cutscene = Hidden(scene, "cutscene");
  BuildScreens(scene, controller, *rig.inventory, *rig.ray);
  BuildFadeScreens(scene, controller);
}

}  // namespace game
