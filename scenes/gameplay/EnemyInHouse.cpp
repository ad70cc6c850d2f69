#include "scenes/gameplay/EnemyInHouse.h"

#include <string>

#include "enemy/Enemy.h"
#include "enemy/EnemyCall.h"
#include "enemy/EnemyRig.h"
#include "gamecontrol/GameControll.h"
#include "interaction/TriggerEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Models.h"
#include "player/PlayerController.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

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
  once.interactEvent.Add([] { AudioSource::PlayClipAtPoint(Sounds::Get("door_creak"), {1.0f, 0.1f, 0}, 0.6f); });
  game::ObjectSaveID& id = board.AddComponent<game::ObjectSaveID>();
  id.objectID = 400 + level;
  id.objectType = game::ObjectType::triggerEvent;
}

// After a catch the sitter wakes at the spawn point; the enemy goes back to where it began the
// night and forgets the sighting, or it would be standing over the sitter at once.
void BackToItsStart(game::GameControll& controller, game::Enemy& enemy, Transform& start) {
  Ref<game::Enemy> who(enemy);
  Ref<Transform> where(start);
  controller.onRespawn.Add([who, where] {
    if (!who || !where || !who->gameObject().activeInHierarchy()) return;
    game::Enemy& e = *who;
    if (NavMeshAgent* agent = e.agent.Get(); agent && agent->enabled()) agent->Warp(where->position());
    e.transform().SetPositionAndRotation(where->position(), where->rotation());
    e.seePlayer = e.chasePlayer = false;
    e.lastSawPoint = Vector3::zero();
    e.playerHidePlace = nullptr;
    e.ResetSearchStates();
  });
}

}  // namespace

void AddEnemy(Scene& scene, GameObject& levelRoot, int level, PlayerRig& rig, Props& props,
              game::GameControll& controller) {
  // It begins the night in a far corner, out of sight of where the sitter wakes: the nursery's
  // east end, or on the fifth night (the sitter wakes in the east of the hall) the kitchen's west.
  Vector3 startAt = level == 4 ? Vector3(-6.8f, 0, 3.0f) : Vector3(7.1f, 0, 1.9f);
  GameObject& start = parts::Spot(scene, "EnemyStart" + std::to_string(level), startAt, level == 4 ? 90.0f : 0.0f);
  start.transform().SetParent(&levelRoot.transform());
  std::vector<Ref<Transform>> patrol{start.transform(), Waypoint(props, "WaypointKitchen"),
                                     Waypoint(props, "WaypointNursery"), Waypoint(props, "WaypointHallWest"),
                                     Waypoint(props, "WaypointHallEast")};
  game::Enemy& enemy = game::BuildEnemyRig(scene, *rig.player, patrol);
  enemy.doorsLayer = LayerMask(1u << layers::kDoors);
  enemy.transform().SetParent(&levelRoot.transform());
  // Slower on the first nights it walks.
  enemy.walkSpeed = level <= 2 ? 1.7f : 2.1f;

  GameObject& model = Models::Enemy(scene, &enemy.transform());
  if (Transform* modelHead = model.transform().Find("Head"); modelHead && enemy.head) {
    enemy.head->SetLocalPosition(model.transform().localPosition() + modelHead->localPosition());
    modelHead->SetParent(&*enemy.head);  // the look-at turns the head the player sees
  }
  if (Animator* animator = enemy.GetComponent<Animator>()) AnimateLimbs(*animator);
  CreakingBoard(scene, levelRoot, level, enemy);
  BackToItsStart(controller, enemy, start.transform());
}

}  // namespace scenes
