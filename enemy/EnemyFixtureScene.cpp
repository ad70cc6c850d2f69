/*
 * Builds a small house entirely in code: two rooms joined by a door, a bed and a chest to hide in,
 * a player, a game controller with its screens, and an enemy with its way points.
 * BuildEnemyFixture calls the builders in order, since the controller and the enemy take the
 * finished player. Parts are joined by reference, by clip name and by layer number, so a clip name
 * given to a component must match a clip added to the animation it plays.
 */
#include "enemy/EnemyFixtureScene.h"

#include <memory>
#include <string>

#include "enemy/DoorNoise.h"
#include "enemy/Enemy.h"
#include "enemy/FootstepNoise.h"
#include "enemy/EnemyRig.h"
#include "gamecontrol/GameControll.h"
#include "interaction/Door.h"
#include "interaction/Inventory.h"
#include "interaction/ItemsDatabase.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "player/HidePlace.h"
#include "player/PlayerController.h"
#include "toolkit/ToolKitRig.h"

namespace game {

using namespace platform;

namespace {

// This layer is left out of the player's obstacleLayers and of the rays in Enemy::ClearLine, so
// the player's own body blocks neither.
constexpr int kPlayerLayer = 8;
// Put on both door faces and, as the mask 1 << 10 = 1024, on the enemy's doorsLayer;
// Enemy::DoorCheck casts its ray against that mask.
constexpr int kDoorLayer = 10;
constexpr float kWallHeight = 2.6f;
constexpr float kDoorHeight = 2.1f;
constexpr float kDoorHalfWidth = 0.7f;

// A clip with a length but no curves: it runs for its time and moves nothing.
AnimationClipPtr Clip(const std::string& name, float seconds, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(name, wrap);
  clip->SetLength(seconds);
  return clip;
}

// Keys are seconds and degrees of yaw joined by straight lines: from {0, 0} to {0.8, 90} the yaw
// is 45 after 0.4 s.
AnimationClipPtr Swing(const std::string& name, const CurvePoints& yaw) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
  clip->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(yaw));
  return clip;
}

GameObject& Box(Scene& s, const std::string& name, const Vector3& center, const Vector3& size,
                Transform* parent = nullptr) {
  // The size goes to the collider and not to the transform's scale, so children keep their own
  // measures. The center is relative to the parent when there is one.
  GameObject& box = s.CreateObject(name, parent);
  box.transform().SetLocalPosition(center);
  box.AddComponent<BoxCollider>().size = size;
  return box;
}

// Position and yaw are in world space; yaw 0 looks along +z and 90 along +x.
Transform& Marker(Scene& s, const std::string& name, const Vector3& position, float yaw = 0) {
  GameObject& marker = s.CreateObject(name);
  marker.transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
  return marker.transform();
}

// West room x -8..0, east room 0..8, z -4..4; the doorway in the middle wall spans z -0.7..0.7.
void BuildHouse(Scene& s) {
  // Centred half its thickness down, so the floor's top is at y 0.
  Box(s, "Floor", {0, -0.5f, 0}, {16.4f, 1, 8.4f});
  float h = kWallHeight / 2;
  Box(s, "WallNorth", {0, h, 4.1f}, {16.4f, kWallHeight, 0.2f});
  Box(s, "WallSouth", {0, h, -4.1f}, {16.4f, kWallHeight, 0.2f});
  Box(s, "WallWest", {-8.1f, h, 0}, {0.2f, kWallHeight, 8.4f});
  Box(s, "WallEast", {8.1f, h, 0}, {0.2f, kWallHeight, 8.4f});
  // Half the length of one wall piece beside the doorway: (4 - 0.7) / 2 = 1.65, so the south piece
  // is centred at z -2.35 and spans -4 to -0.7.
  float side = (4.0f - kDoorHalfWidth) / 2;
  Box(s, "WallMiddleSouth", {0, h, -4.0f + side}, {0.2f, kWallHeight, 2 * side});
  Box(s, "WallMiddleNorth", {0, h, 4.0f - side}, {0.2f, kWallHeight, 2 * side});
  Box(s, "Lintel", {0, (kDoorHeight + kWallHeight) / 2, 0}, {0.2f, kWallHeight - kDoorHeight, 2 * kDoorHalfWidth});
  // Hides the east room's corner (the spawn point) from the doorway.
  Box(s, "Wardrobe", {5.6f, 1.0f, -2.7f}, {0.6f, 2.0f, 1.4f});
  // Outside and apart, so nothing in the house sees or reaches it.
  Box(s, "PorchFloor", {13, -0.5f, 0}, {3, 1, 3});
  // 1.0 above the floor like the spawn point, because the player's position is near the middle of
  // its body and not at its feet.
  Marker(s, "Porch", {13, 1.0f, 0});
}

// Hinged on the doorway's south post; opening from side A (west) swings it into the east room.
void BuildDoor(Scene& s) {
  GameObject& hinge = s.CreateObject("Door");
  // The pivot is on the post, so a yaw of the hinge swings the whole panel: +90 turns it from +z
  // to +x, into the east room.
  hinge.transform().SetPosition({0, 0, -kDoorHalfWidth});
  // With the door out of the NavMesh, a way through the shut doorway still exists, and the enemy
  // deals with the door when it gets there.
  hinge.AddComponent<NavMeshIgnore>();
  Animation& animation = hinge.AddComponent<Animation>();
  animation.playAutomatically = false;
  animation.AddClip(Swing("OpenA", {{0, 0}, {0.8f, 90}}));
  // Each closing clip starts at the angle where its opening clip ends, so the door does not jump.
  animation.AddClip(Swing("CloseA", {{0, 90}, {0.8f, 0}}));
  animation.AddClip(Swing("OpenB", {{0, 0}, {0.8f, -90}}));
  animation.AddClip(Swing("CloseB", {{0, -90}, {0.8f, 0}}));
  animation.AddClip(Swing("TryOpen", {{0, 0}, {0.1f, 2}, {0.2f, -2}, {0.3f, 0}}));
  Door& door = hinge.AddComponent<Door>();
  hinge.AddComponent<DoorNoise>();
  door.animationDoor = animation;
  door.openNameA = "OpenA";
  door.closeNameA = "CloseA";
  door.openNameB = "OpenB";
  door.closeNameB = "CloseB";
  door.tryOpenName = "TryOpen";
  door.openSound = Sounds::Get("door_creak");
  door.closeSound = Sounds::Get("door_close");
  door.tryOpenSound = Sounds::Get("door_locked");
  door.unlockSound = Sounds::Get("lock_click");

  GameObject& panel = s.CreateObject("Panel", hinge);
  // Half a height up and half a width along, which puts the panel's edge on the hinge and its foot
  // on the floor.
  panel.transform().SetLocalPosition({0, kDoorHeight / 2, kDoorHalfWidth});
  int id = 0;
  // Two faces, each 0.05 thick and 0.01 apart: on the shut door a ray from the west meets SideA
  // first and one from the east SideB, which tells from which side the door is used.
  for (float x : {-0.03f, 0.03f}) {
    GameObject& face = Box(s, id == 0 ? "SideA" : "SideB", {x, 0, 0}, {0.05f, kDoorHeight, 2 * kDoorHalfWidth},
                           &panel.transform());
    face.layer = kDoorLayer;
    DoorSiders& sider = face.AddComponent<DoorSiders>();
    sider.doorSideID = id++;
    sider.genDoor = door;
  }
}

HidePlace& BuildHidePlace(Scene& s, const std::string& name, HidePlaceType type, const Vector3& center,
                          const Vector3& size) {
  GameObject& furniture = Box(s, name, center, size);
  HidePlace& place = furniture.AddComponent<HidePlace>();
  place.hidePlaceType = type;
  place.hideSound = Sounds::Get("knock");
  place.unhideSound = Sounds::Get("knock");
  return place;
}

void BuildHidePlaces(Scene& s) {
  HidePlace& bed = BuildHidePlace(s, "Bed", HidePlaceType::bed, {5, 0.3f, 3}, {1.0f, 0.6f, 1.9f});
  bed.enterPlace = Marker(s, "BedEnter", {5, 1.15f, 3}, 180);
  // The bed ends at z 2.05, so 1.4 leaves 0.65 in front of it, more than the player's radius of
  // 0.3.
  bed.outPlace = Marker(s, "BedOut", {5, 1.0f, 1.4f}, 180);
  bed.enemyPosition = Marker(s, "BedEnemyPosition", {3.9f, 0, 3}, 90);
  // Becomes HitID when the enemy strikes here; a strike in the open uses 0.
  bed.enemyAnimationState = 1;
  bed.cameraAnimationName = "BedHit";
  bed.clampCameraX = {-60, 60};
  bed.clampCameraY = {-30, 30};

  HidePlace& chest = BuildHidePlace(s, "Chest", HidePlaceType::chest, {-6, 0.35f, -3.4f}, {1.2f, 0.7f, 0.6f});
  GameObject& lid = s.CreateObject("Lid", chest.gameObject());
  // On the chest's upper edge on the room side: 0.35 is half its height and 0.3 half its depth.
  lid.transform().SetLocalPosition({0, 0.35f, 0.3f});
  Animation& lidAnimation = lid.AddComponent<Animation>();
  lidAnimation.playAutomatically = false;
  auto tilt = [](const std::string& name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
    clip->SetCurve("", AnimatedProperty::LocalEulerX, AnimationCurve::Linear(0, from, 0.5f, to));
    return clip;
  };
  // Shutting runs from 70 degrees to 0 in half a second. Enemy::AttackHidePlace plays the opening
  // clip when it finds the player inside.
  lidAnimation.AddClip(tilt("LidShut", 70, 0));
  lidAnimation.AddClip(tilt("LidOpen", 0, 70));
  chest.hidePlaceAnimation = lidAnimation;
  chest.hidePlaceHideAnimationName = "LidShut";
  chest.hidePlaceUnhideAnimationName = "LidOpen";
  chest.enterPlace = Marker(s, "ChestEnter", {-6, 1.2f, -3.4f}, 0);
  chest.outPlace = Marker(s, "ChestOut", {-4.6f, 1.0f, -3.0f}, 0);
  chest.enemyPosition = Marker(s, "ChestEnemyPosition", {-6, 0, -2.3f}, 180);
  chest.cameraAnimationName = "BedHit";
  chest.clampCameraX = {-60, 60};
  chest.clampCameraY = {-10, 40};
}

PlayerController& BuildPlayer(Scene& s, const Transform& spawn) {
  GameObject& body = s.CreateObject("Player");
  body.tag = "Player";
  body.layer = kPlayerLayer;
  body.transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
  // The player moves, so its body must not cut a hole in the NavMesh where it happens to start.
  body.AddComponent<NavMeshIgnore>();
  CharacterController& mover = body.AddComponent<CharacterController>();
  // The same as normalHeight below, so the player starts at standing height; the camera's 0.7
  // matches cameraNormalOffset in the same way.
  mover.height = 1.8f;
  mover.radius = 0.3f;
  body.AddComponent<AudioSource>().playOnAwake = false;
  Inventory& inventory = body.AddComponent<Inventory>();
  GameObject& camera = s.CreateObject("PlayerCamera", body);
  camera.tag = "MainCamera";
  camera.transform().SetLocalPosition({0, 0.7f, 0});
  inventory.cam = camera.AddComponent<Camera>();
  camera.AddComponent<AudioListener>();
  Animation& cameraAnimation = camera.AddComponent<Animation>();
  cameraAnimation.playAutomatically = false;
  cameraAnimation.AddClip(Clip("Idle", 1, WrapMode::Loop));
  cameraAnimation.AddClip(Clip("Walk", 1, WrapMode::Loop));
  cameraAnimation.AddClip(Clip("Hit", 1));
  cameraAnimation.AddClip(Clip("BedHit", 1));
  GameObject& hand = s.CreateObject("Hand", camera);
  hand.transform().SetLocalPosition({0.3f, -0.3f, 0.5f});
  inventory.handsPos = {Ref<Transform>(hand.transform())};
  inventory.itemCameraLayerID = 9;
  inventory.database = s.CreateObject("ItemsDatabase").AddComponent<ItemsDatabase>();

  PlayerController& player = body.AddComponent<PlayerController>();
  player.walkSpeed = 3;
  player.crouchSpeed = 1.5f;
  player.normalHeight = 1.8f;
  player.crouchHeight = 1.0f;
  player.cameraNormalOffset = 0.7f;
  player.cameraCrouchOffset = 0.3f;
  player.cameraTransform = camera.transform();
  player.cameraAnimation = cameraAnimation;
  player.cameraIdleAnimName = "Idle";
  player.cameraMoveAnimName = "Walk";
  player.cameraHitAnimName = "Hit";
  player.obstacleLayers = ~(1u << kPlayerLayer);
  player.legsFixTime = 2;
  return player;
}

GameObject& HiddenPanel(GameObject& canvas, const std::string& name) {
  GameObject& panel = UI::CreateElement(canvas, name, UI::kCenter, {600, 200}).gameObject();
  panel.SetActive(false);
  return panel;
}

// Controller and player refer to each other, and the inventory is read from the player, so the
// player must already have one.
void BuildController(Scene& s, PlayerController& player, Transform& spawn) {
  GameObject& object = s.CreateObject("GameController");
  GameControll& controller = object.AddComponent<GameControll>();
  controller.player = player;
  controller.inventory = player.GetComponent<Inventory>();
  controller.playerSpawnPoint = spawn;
  controller.lifeCount = 3;
  player.gameControll = controller;
  Tasks task;
  task.taskState = TaskState::sleep;
  task.taskdes = "Stay out of its sight";
  controller.Levelmanger.levelData = {LevelData{{task}}};
  GameObject& level = s.CreateObject("Level1", object);
  level.SetActive(false);
  controller.levels = {Ref<GameObject>(level)};

  GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
  controller.Discription = UI::CreateText(canvas, "Discription", UI::kTop, {900, 80}, {0, -40}, "", 32);
  controller.pausePanel = HiddenPanel(canvas, "pausePanel");
  controller.gameOverPanel = HiddenPanel(canvas, "gameOverPanel");
  controller.infoBar = HiddenPanel(canvas, "infoBar");
  // A child of infoBar, so it shows and hides with it and must be made after it.
  controller.infoBarTxt = UI::CreateText(*controller.infoBar, "infoBarTxt", UI::kCenter, {600, 60}, {}, "", 24);

  GameObject& fade = UI::CreateElement(canvas, "fadeScreen", UI::kCenter, {1280, 720}).gameObject();
  Animation& fadeAnimation = fade.AddComponent<Animation>();
  fadeAnimation.playAutomatically = false;
  // The first pair spells out the type, and the braces after it take the same one.
  for (auto [name, seconds] : {std::pair{"Fade", 1.0f}, {"FadeOut", 1.0f}, {"FadeIn", 0.5f}})
    fadeAnimation.AddClip(Clip(name, seconds));
  controller.fadeScreen = fadeAnimation;
  controller.fadeOutAnimName = "FadeOut";
  controller.fadeInAnimName = "FadeIn";

  GameObject& blood = UI::CreateElement(canvas, "bloodScreen", UI::kCenter, {1280, 720}).gameObject();
  Animation& bloodAnimation = blood.AddComponent<Animation>();
  bloodAnimation.playAutomatically = false;
  bloodAnimation.AddClip(Clip("Pulse", 1, WrapMode::Loop));
  bloodAnimation.AddClip(Clip("BloodFade", 1));
  controller.bloodScreen = bloodAnimation;
  controller.bloodPulsingAnimName = "Pulse";
  controller.bloodFadeAnimName = "BloodFade";

  GameObject& lives = UI::CreateElement(canvas, "lifesCountScreen", UI::kCenter, {400, 200}).gameObject();
  UI::CreateText(lives, "Count", UI::kCenter, {200, 120}, {}, "", 96);
  Animation& livesAnimation = lives.AddComponent<Animation>();
  livesAnimation.playAutomatically = false;
  // Shown for 2.5 s, then hidden again by its own clip.
  auto livesClip = Clip("LifesCount", 2.5f);
  // Steps and not a slope, because active is on or off: 1 holds until 2.5 s, then 0.
  livesClip->SetCurve("", AnimatedProperty::Active, AnimationCurve::Steps({{0, 1}, {2.5f, 0}}));
  livesAnimation.AddClip(livesClip);
  lives.SetActive(false);
  controller.lifesCountScreen = livesAnimation;
}

}  // namespace

void BuildEnemyFixture(Scene& s) {
  // A radius of 0.3 on each side leaves 1.4 - 0.6 = 0.8 of the doorway for the agent's centre.
  s.Extension<NavMesh>().settings.agentRadius = 0.3f;
  BuildHouse(s);
  BuildDoor(s);
  BuildHidePlaces(s);
  // Three points are in the west room and one in the east, so visiting them all leads through the
  // door.
  std::vector<Ref<Transform>> wayPoints = {
      Marker(s, "WayPoint0", {-7, 0, 0}, 90), Marker(s, "WayPoint1", {-4, 0, 2.5f}),
      Marker(s, "WayPoint2", {-4, 0, -2.5f}), Marker(s, "WayPoint3", {4.5f, 0, 0.5f})};
  Marker(s, "CrossStart", {-2, 1.0f, -3.4f});
  Marker(s, "CrossEnd", {-2, 1.0f, 3.4f});
  // The straight line from the doorway's middle to here meets the wardrobe: at x 5.6 it is at z
  // -2.6, and the wardrobe spans z -3.4 to -2.
  Transform& spawn = Marker(s, "playerSpawnPoint", {6.8f, 1.0f, -3.2f}, -90);
  PlayerController& player = BuildPlayer(s, spawn);
  player.gameObject().AddComponent<FootstepNoise>();
  toolkit::AddToolKit(s);
  BuildController(s, player, spawn);
  BuildEnemyRig(s, player, wayPoints).doorsLayer = LayerMask(1u << kDoorLayer);
}

}  // namespace game
