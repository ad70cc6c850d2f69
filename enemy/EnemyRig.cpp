/*
 * Builds the enemy's object tree and its animation state machine in code. BuildEnemyRig puts body,
 * navigation, audio, head and Animator on one object, then gives the Enemy component its
 * references and tuned values. The controller runs on the parameters Magnitude, Patrol, HitID and
 * HitPlayer, while clip events call back by name for footsteps and blows. Parameter, state, event
 * and child names are plain strings, so a rename has to be made on both sides.
 */
#include "enemy/EnemyRig.h"

#include <memory>
#include <string>

#include "enemy/Enemy.h"
#include "enemy/IKControl.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// The length is set explicitly, so a clip with events but no curves, such as a strike, still has a
// definite duration.
AnimationClipPtr Clip(const std::string& name, float seconds, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(name, wrap);
  clip->SetLength(seconds);
  return clip;
}
}  // namespace

AnimatorControllerPtr EnemyAnimatorController() {
  auto walk = Clip("Walk", 0.9f, WrapMode::Loop);
  // Two steps per 0.9 s loop, 0.45 s apart: from 0.65 to the next loop's 0.2 is also 0.45, so the
  // rhythm stays even across the seam.
  walk->AddEvent(0.2f, "FootStepPlay");
  walk->AddEvent(0.65f, "FootStepPlay");
  // The curve starts and ends at 0, so the loop closes without a jump of the head.
  auto look = Clip("LookAround", 3, WrapMode::Loop);
  // The head sweeps the room, and the view with it.
  look->SetCurve("Head", AnimatedProperty::LocalEulerY,
                 AnimationCurve::Smooth({{0, 0}, {1, -50}, {2, 50}, {3, 0}}));
  auto idle = Clip("Idle", 1, WrapMode::Loop);
  // Both clips hold the head at 0, so a look-around left in mid-sweep does not leave the head
  // turned to one side.
  for (const AnimationClipPtr& clip : {walk, idle})
    clip->SetCurve("Head", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0));
  auto hitOpen = Clip("HitOpen", 1.2f);
  hitOpen->AddEvent(0.5f, "PlayAnimationSound");
  auto hitBed = Clip("HitBed", 1.5f);
  hitBed->AddEvent(0.7f, "PlayAnimationSound");

  auto controller = std::make_shared<AnimatorController>("Enemy");
  controller->AddParameter("Magnitude", AnimatorControllerParameterType::Float);
  controller->AddParameter("Patrol", AnimatorControllerParameterType::Bool);
  controller->AddParameter("HitID", AnimatorControllerParameterType::Int);
  controller->AddParameter("HitPlayer", AnimatorControllerParameterType::Trigger);
  controller->AddState("Idle", idle);
  controller->AddState("Walk", walk);
  controller->AddState("LookAround", look);
  controller->AddState("HitOpen", hitOpen);
  controller->AddState("HitBed", hitBed);
  using Mode = AnimatorConditionMode;
  // Both comparisons are strict, so a Magnitude of exactly 0.1 keeps whichever state is current.
  controller->AddTransition("Idle", "Walk").When("Magnitude", Mode::Greater, 0.1f);
  controller->AddTransition("Walk", "Idle").When("Magnitude", Mode::Less, 0.1f);
  // The trigger starts a strike and HitID picks which one, so HitID has to be right by the time
  // the trigger is evaluated. With a value other than 0 or 1 neither strike starts.
  controller->AddAnyStateTransition("HitOpen").When("HitPlayer", Mode::True).When("HitID", Mode::Equals, 0);
  controller->AddAnyStateTransition("HitBed").When("HitPlayer", Mode::True).When("HitID", Mode::Equals, 1);
  controller->AddAnyStateTransition("LookAround").When("Patrol", Mode::True);
  controller->AddTransition("LookAround", "Idle").When("Patrol", Mode::False);
  // No parameter ends a strike; both leave for Idle by exit time alone.
  controller->AddTransition("HitOpen", "Idle").AfterExitTime(1);
  controller->AddTransition("HitBed", "Idle").AfterExitTime(1);
  return controller;
}

// Tall, thin and dark, with two faint green points for eyes.
Enemy& BuildEnemyRig(Scene& s, PlayerController& player, const std::vector<Ref<Transform>>& wayPoints) {
  GameObject& object = s.CreateObject("Enemy");
  // Enemy::PlayerRaycast starts at this object's own position and uses the default raycast layers.
  // On this layer the enemy's own capsule stays out of that test.
  object.layer = Physics::kIgnoreRaycastLayer;
  // With no waypoints, or a first one that is gone, the object keeps the pose it was created with.
  if (Transform* start = wayPoints.empty() ? nullptr : wayPoints[0].Get())
    object.transform().SetPositionAndRotation(start->position(), start->rotation());
  object.AddComponent<NavMeshIgnore>();
  CapsuleCollider& body = object.AddComponent<CapsuleCollider>();
  body.radius = 0.25f;
  body.height = 2.0f;
  // Half the height, so the capsule's bottom is at 1.0 - 2.0 / 2 = 0 and the object's origin lies
  // at the feet.
  body.center = {0, 1.0f, 0};
  NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
  // Also the arrival distance that Enemy::CheckHidePlace tests against.
  agent.stoppingDistance = 0.5f;
  agent.acceleration = 10;
  agent.angularSpeed = 360;
  AudioSource& source = object.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.spatialBlend = 1;
  // The clips' curves address this child by the name "Head".
  GameObject& head = s.CreateObject("Head", object);
  head.transform().SetLocalPosition({0, 1.75f, 0});
  for (float x : {-0.07f, 0.07f})
    s.CreateObject(x < 0 ? "EyeLeft" : "EyeRight", head).transform().SetLocalPosition({x, 0.02f, 0.12f});
  Animator& animator = object.AddComponent<Animator>();
  animator.controller = EnemyAnimatorController();
  animator.headBone = head.transform();

  Enemy& enemy = object.AddComponent<Enemy>();
  enemy.player = player;
  enemy.head = head.transform();
  enemy.seeDistance = 12;
  // Compared with an unsigned angle, so 60 means up to 60 degrees to either side of the head's
  // forward direction.
  enemy.enemyFOV = {0, 60};
  enemy.closeDistance = 3;
  enemy.lostTime = 2;
  enemy.patrolTime = 2;
  enemy.walkSpeed = 2.2f;
  for (int i = 0; i < 4; ++i) enemy.footSteps.push_back(Sounds::Get("footstep_heavy_" + std::to_string(i)));
  enemy.catchSound = Sounds::Get("sting");
  enemy.hitSound = Sounds::Get("hit");
  enemy.wayPoints = wayPoints;
  enemy.wayPointWaitTime = 3;
  enemy.playerLookSpeed = 270;
  enemy.catchDistance = 1.4f;
  // IKControl looks up the Animator and Enemy on its own object and reads Enemy::player at start,
  // so it belongs here beside them.
  object.AddComponent<IKControl>();
  return enemy;
}

}  // namespace game
