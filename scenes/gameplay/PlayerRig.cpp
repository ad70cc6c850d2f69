/*
 * Assembles the first-person sitter: a body that moves, a camera pivot on it, and an eye below the
 * pivot that carries the camera, view clips and hands. BuildSitter makes all of that and can be
 * used alone; AddInteractRay then adds the interaction ray and links it with the inventory both
 * ways. BuildPlayerRig runs both, in that order because the ray needs the rig's camera and
 * inventory, and then adds the visible sitter, the flashlight and the item list.
 */
#include "scenes/gameplay/PlayerRig.h"

#include <cmath>
#include <memory>

#include "interaction/Interact.h"
#include "interaction/Inventory.h"
#include "interaction/ItemsDatabase.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Models.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/prefabs/Sitters.h"
#include "toolkit/EventRelay.h"

namespace scenes {

using namespace platform;

namespace {

// A looping sway of the eye: `height` up and down, `side` left and right, `period` seconds.
std::shared_ptr<AnimationClip> Bob(const std::string& name, float period, float height, float side) {
  // Samples one full sine turn at nine keys. The height uses the absolute value, so it peaks twice
  // per loop while the sideways sway goes once right and once left: at i = 2 the eye is at (side,
  // height), at i = 6 at (-side, height).
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Loop);
  std::vector<std::pair<float, float>> y, x;
  // Runs to 8 inclusive so that the last key, at t = period, returns to the starting pose and the
  // loop closes without a jump.
  for (int i = 0; i <= 8; ++i) {
    float t = period * float(i) / 8.0f;
    float phase = 2.0f * Mathf::PI * float(i) / 8.0f;
    y.push_back({t, height * std::abs(std::sin(phase))});
    x.push_back({t, side * std::sin(phase)});
  }
  clip->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Smooth(y));
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Smooth(x));
  return clip;
}

// The jolt of being struck: the view snaps sideways and sinks.
std::shared_ptr<AnimationClip> Hit(const std::string& name, float roll, float sink) {
  // ClampForever holds the last pose, so the view stays tilted and sunk after the blow. With roll
  // 18 it snaps to 18 degrees at 0.15 s and drifts on to 28.8 at 1.2 s.
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::ClampForever);
  clip->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::Smooth({{0, 0}, {0.15f, roll}, {1.2f, roll * 1.6f}}));
  clip->SetCurve("", AnimatedProperty::LocalEulerX, AnimationCurve::Smooth({{0, 0}, {0.15f, -10}, {1.2f, 25}}));
  clip->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Smooth({{0, 0}, {1.2f, -sink}}));
  return clip;
}

void AddHands(Scene& scene, GameObject& eye, game::Inventory& inventory) {
  GameObject& smallHand = scene.CreateObject("HandRight", eye);
  smallHand.transform().SetLocalPosition({0.28f, -0.28f, 0.45f});
  smallHand.AddComponent<Animation>();
  GameObject& arms = scene.CreateObject("HandArms", eye);
  arms.transform().SetLocalPosition({0.0f, -0.45f, 0.5f});
  arms.AddComponent<Animation>();
  // The order matters to whoever indexes this list: 0 is the single hand, 1 the arms.
  inventory.handsPos = {Ref<Transform>(smallHand.transform()), Ref<Transform>(arms.transform())};
  inventory.database = scene.CreateObject("ItemsDatabase").AddComponent<game::ItemsDatabase>();
}

// Needs AddHands to have run, since that is what creates the database dereferenced here.
void AddHouseItems(game::Inventory& inventory) {
  inventory.database->Items = {{"Baby", items::kBaby, {}, 1},          {"Nappy", items::kNappy, {}, 0},
                               {"Key", items::kLivingRoomKey, {}, 0},  {"Small key", items::kPadlockKey, {}, 0},
                               {"feeder", items::kBottle, {}, 0},      {"Music sheet", items::kMusicSheet, {}, 0}};
}

// The sitter's walking and crouching speeds and heights.
void TuneSitter(game::PlayerController& player) {
  // The standing values repeat what BuildSitter sets up: normalHeight matches the mover's height
  // of 1.8 and cameraNormalOffset the pivot's 0.7. Change them together, or the sitter starts in a
  // different stance from the one the controller is tuned for.
  player.walkSpeed = 2.6f;
  player.crouchSpeed = 1.2f;
  player.normalHeight = 1.8f;
  player.crouchHeight = 1.0f;
  player.cameraNormalOffset = 0.7f;
  player.cameraCrouchOffset = 0.2f;
  player.legsFixTime = 4;
}

Animation& AddViewClips(GameObject& eye) {
  Animation& bob = eye.AddComponent<Animation>();
  bob.AddClip(Bob("Idle", 3.0f, 0.006f, 0.0f));
  auto walk = Bob("Walk", 0.9f, 0.035f, 0.02f);
  // A footstep at each low point of the sway.
  walk->AddEvent(0.0f, "FootStepPlay");
  // Half of the 0.9 s period, where the sine crosses zero again. The low point at 0.9 is the start
  // of the next loop, so it gets no event of its own; a new period needs this time changed too.
  walk->AddEvent(0.45f, "FootStepPlay");
  bob.AddClip(walk);
  bob.AddClip(Hit("Hit", 18, 0.5f));
  bob.AddClip(Hit("BedHit", -12, 0.2f));
  bob.AddClip(Hit("ChestHit", 22, 0.3f));
  return bob;
}

// What the ray and the controller's obstacle test look through: the sitter and what it holds.
unsigned PastTheSitter() {
  // Clears one bit per layer from the default mask. Without this a ray starting at the eye could
  // stop at the sitter's own body or at the item in hand.
  return Physics::kDefaultRaycastLayers & ~(1u << layers::kPlayer) & ~(1u << layers::kHeldItem);
}

}  // namespace

PlayerRig BuildSitter(Scene& scene, const Vector3& spawnPosition, float spawnYaw) {
  GameObject& spawn = scene.CreateObject("playerSpawnPoint");
  spawn.transform().SetPosition(spawnPosition);
  spawn.transform().SetEulerAngles({0, spawnYaw, 0});

  GameObject& body = scene.CreateObject("Player");
  body.tag = "Player";
  body.layer = layers::kPlayer;
  body.transform().SetPositionAndRotation(spawnPosition, Quaternion::Euler(0, spawnYaw, 0));
  body.AddComponent<NavMeshIgnore>();
  CharacterController& mover = body.AddComponent<CharacterController>();
  mover.height = 1.8f;
  mover.radius = 0.3f;
  AudioSource& voice = body.AddComponent<AudioSource>();
  voice.playOnAwake = false;
  game::Inventory& inventory = body.AddComponent<game::Inventory>();

  // The pivot the controller turns and lowers; the eye below it sways with the camera clips.
  GameObject& pivot = scene.CreateObject("PlayerCamera", body);
  pivot.transform().SetLocalPosition({0, 0.7f, 0});
  // The clips write the eye's local position around zero, so it sits right at the pivot. Played on
  // the pivot itself, they would overwrite its 0.7 height and fight with the crouch.
  GameObject& eye = scene.CreateObject("Eye", pivot);
  eye.tag = "MainCamera";
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 62;
  camera.cullingMask = ~0u;
  eye.AddComponent<AudioListener>();
  Animation& bob = AddViewClips(eye);
  inventory.cam = camera;
  inventory.itemCameraLayerID = layers::kHeldItem;
  inventory.itemLayerID = layers::kDefault;
  AddHands(scene, eye, inventory);

  game::PlayerController& player = body.AddComponent<game::PlayerController>();
  TuneSitter(player);
  player.cameraTransform = pivot.transform();
  player.cameraAnimation = bob;
  player.cameraIdleAnimName = "Idle";
  player.cameraMoveAnimName = "Walk";
  player.cameraHitAnimName = "Hit";
  player.obstacleLayers = PastTheSitter();
  for (int i = 0; i < 4; ++i) player.footSteps.push_back(Sounds::Get("footstep_light_" + std::to_string(i)));
  player.legBreakSound = Sounds::Get("crack");
  Ref<game::PlayerController> self(player);
  // The walk clip plays on the eye, but FootStepPlay belongs to the controller on the body, so the
  // relay carries the event across. The event name must match the one given to the clip in
  // AddViewClips.
  eye.AddComponent<game::EventRelay>().Relay("FootStepPlay", [self] {
    if (self) self->FootStepPlay();
  });
  // rig.ray is not set up here; it becomes usable once AddInteractRay has run.
  return {player, inventory, {}, camera, spawn.transform()};
}

game::Interact& AddInteractRay(PlayerRig& rig) {
  game::Interact& ray = rig.camera->gameObject().AddComponent<game::Interact>();
  ray.rayDistance = 2.6f;
  ray.interactLayers = PastTheSitter();
  ray.interactTag = layers::kInteractTag;
  ray.inventory = rig.inventory;
  // The inventory and the ray refer to each other, so replacing either one means setting both
  // links again.
  rig.inventory->interact = ray;
  rig.ray = ray;
  return ray;
}

PlayerRig BuildPlayerRig(Scene& scene, const Vector3& spawnPosition, float spawnYaw) {
  PlayerRig rig = BuildSitter(scene, spawnPosition, spawnYaw);
  AddInteractRay(rig);
  GameObject& eye = rig.camera->gameObject();
  SitterInView(eye, ChosenSitter(), Models::Flashlight(eye));
  AddHouseItems(*rig.inventory);
  return rig;
}

}  // namespace scenes
