#include "scenes/gameplay/EnemyInHouse.h"

#include <string>

#include "enemy/Enemy.h"
#include "enemy/EnemyCall.h"
#include "enemy/EnemyRig.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/NightMode.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/TriggerEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Models.h"
#include "platform/ui/Captions.h"
#include "player/HidePlace.h"
#include "player/PlayerController.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/EnemyWake.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"
#include "scenes/gameplay/SeenHiding.h"

namespace scenes {

using namespace platform;

namespace {

Ref<Transform> Waypoint(Props& props, const std::string& name) {
  for (const Ref<Transform>& w : props.waypoints)
    if (w && w->gameObject().name == name) return w;
  return nullptr;
}

// Limbs swing while it walks; the arms rise for the strikes.
void AnimateLimbs(Animator& animator) {
  for (const AnimatorStateDefinition& state : animator.controller->states()) {
    if (!state.clip) continue;
    AnimationClip& clip = *state.clip;
    float length = clip.length();
    if (state.name == "Walk") {
      for (const char* limb : {"EnemyModel/LeftLeg", "EnemyModel/RightArm"})
        clip.SetCurve(limb, AnimatedProperty::LocalEulerX,
                      AnimationCurve::Smooth({{0, 22}, {length * 0.5f, -22}, {length, 22}}));
      for (const char* limb : {"EnemyModel/RightLeg", "EnemyModel/LeftArm"})
        clip.SetCurve(limb, AnimatedProperty::LocalEulerX,
                      AnimationCurve::Smooth({{0, -22}, {length * 0.5f, 22}, {length, -22}}));
    } else if (state.name == "HitOpen" || state.name == "HitBed") {
      for (const char* arm : {"EnemyModel/LeftArm", "EnemyModel/RightArm"})
        clip.SetCurve(arm, AnimatedProperty::LocalEulerX,
                      AnimationCurve::Smooth({{0, 0}, {length * 0.35f, -150}, {length * 0.45f, -60}, {length, 0}}));
    }
  }
}

void CreakingBoard(Scene& scene, GameObject& root, int level, game::Enemy& enemy) {
  GameObject& board = scene.CreateObject("CreakingBoard", root);
  board.layer = layers::kIgnoreRaycast;
  board.transform().SetPosition({1.0f, 0, 0});
  BoxCollider& volume = parts::Solid(board, {0, 1.0f, 0}, {0.8f, 2.0f, 1.8f});
  volume.isTrigger = true;
  game::EnemyCall& call = board.AddComponent<game::EnemyCall>();
  call.enemy = enemy;
  game::TriggerEvents& once = board.AddComponent<game::TriggerEvents>();
  Ref<game::EnemyCall> caller(call);
  once.interactEvent.Add(caller, &game::EnemyCall::CallEnemy);
  once.interactEvent.Add([] {
    AudioSource::PlayClipAtPoint(Sounds::Get("door_creak"), {1.0f, 0.1f, 0}, 0.6f);
    Captions::Show("[floorboard creaks]");
  });
  game::ObjectSaveID& id = board.AddComponent<game::ObjectSaveID>();
  id.objectID = 400 + level;
  id.objectType = game::ObjectType::triggerEvent;
}

void TellWhereHidden(game::Enemy& enemy, Props& props) {
  SeenHiding& watch = enemy.gameObject().AddComponent<SeenHiding>();
  watch.enemy = enemy;
  for (const Ref<game::HidePlace>& place : props.hidePlaces)
    if (game::InteractCallEvent* call = place ? place->GetComponent<game::InteractCallEvent>() : nullptr)
      call->interactEvent.Add(Ref<SeenHiding>(watch), &SeenHiding::PlayerHid);
}

}  // namespace

void AddEnemy(Scene& scene, GameObject& levelRoot, int level, PlayerRig& rig, Props& props,
              game::GameControll& controller) {
  // It begins the night at the far end of the hall from where the sitter wakes, facing the wall.
  bool west = level == 4;  // the fifth night the sitter wakes in the east of the hall
  GameObject& start = parts::Spot(scene, "EnemyStart" + std::to_string(level), {west ? -7.3f : 4.6f, 0, 0},
                                  west ? -90.0f : 90.0f);
  start.transform().SetParent(&levelRoot.transform());
  std::vector<Ref<Transform>> patrol{start.transform(), Waypoint(props, "WaypointKitchen"),
                                     Waypoint(props, "WaypointNursery"), Waypoint(props, "WaypointHallWest"),
                                     Waypoint(props, "WaypointHallEast")};
  game::Enemy& enemy = game::BuildEnemyRig(scene, *rig.player, patrol);
  enemy.doorsLayer = LayerMask(1u << layers::kDoors);
  enemy.transform().SetParent(&levelRoot.transform());
  // Slower on the first nights it walks; livelier with every night of one long night.
  bool longNight = game::ChosenNightMode() == game::NightMode::LongNight;
  game::Wakefulness wakefulness = longNight ? game::LongNightWakefulness(level) : game::Wakefulness{};
  enemy.walkSpeed = (level <= 2 ? 1.7f : 2.1f) + wakefulness.extraWalkSpeed;

  GameObject& model = Models::Enemy(scene, &enemy.transform());
  if (Transform* modelHead = model.transform().Find("Head"); modelHead && enemy.head) {
    enemy.head->SetLocalPosition(model.transform().localPosition() + modelHead->localPosition());
    modelHead->SetParent(&*enemy.head);  // the look-at turns the head the player sees
  }
  if (Animator* animator = enemy.GetComponent<Animator>()) AnimateLimbs(*animator);
  CreakingBoard(scene, levelRoot, level, enemy);

  // Still for a while at the start of the night and after every respawn: the sitter gets away.
  EnemyWake& wake = enemy.gameObject().AddComponent<EnemyWake>();
  wake.enemy = enemy;
  wake.start = start.transform();
  wake.delay = (level == 1 ? 20.0f : 12.0f) * wakefulness.waitFactor;
  controller.onRespawn.Add(Ref<EnemyWake>(wake), &EnemyWake::Sleep);
  TellWhereHidden(enemy, props);
}

}  // namespace scenes
