// Doors in the enemy's way: it opens a closed one (unlocking a key-locked one first) and waits in
// front of one that padlocks keep shut, giving up what lies behind after a while.
#include "enemy/Enemy.h"
#include "common/SceneRefs.h"
#include "interaction/Door.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace game {

using namespace platform;

namespace {
// How long the enemy stands at a door that padlocks keep shut before it gives up what lies behind.
constexpr float kGiveUpAtShutDoor = 4.0f;
}  // namespace

void Enemy::DoorCheck() {
  Transform* h = head.Get();
  if (!h) {
    ReportMissing(*this, "head");
    return;
  }
  Vector3 direction = h->forward();
  RaycastHit hit;
  DoorSiders* side = nullptr;
  if (Physics::Raycast(h->position(), direction, hit, 1.0f, doorsLayer))
    side = hit.gameObject->GetComponent<DoorSiders>();
  Door* door = side ? side->genDoor.Get() : nullptr;
  if (door && door->state == 0) {
    if (door->locked) door->UnlockDoor();
    ownDoor_ = door->gameObject();
    side->InteractWithDoor();
  }
  NavMeshAgent* a = agent.Get();
  if (!a || !a->enabled()) return;
  a->isStopped = door && door->state == 0 && HoldAtShutDoor(*a, direction);
  WaitAtShutDoor(a->isStopped);
}

void Enemy::WaitAtShutDoor(bool held) {
  heldAtDoorFor_ = held ? heldAtDoorFor_ + Time::deltaTime() : 0;
  if (heldAtDoorFor_ < kGiveUpAtShutDoor || seePlayer) return;
  heldAtDoorFor_ = 0;
  GiveUpTarget();
}

void Enemy::GiveUpTarget() {
  Debug::Log("Enemy gives up a target behind a shut door");
  lastSawPoint.reset();
  chasePlayer = false;
  playerHidePlace = nullptr;
  StopAllRoutines();
  ResetSearchStates();
}

bool Enemy::HoldAtShutDoor(NavMeshAgent& a, const Vector3& rayDirection) {
  // A door that stayed shut (padlocks) is not walked through: the agent waits in front of it
  // for as long as its way leads on into the door.
  NavMeshPath path;
  if (!NavMesh::CalculatePath(transform().position(), a.destination(), path) || path.corners.size() < 2) return false;
  Vector3 leg = path.corners[1] - path.corners[0];
  return leg.x * rayDirection.x + leg.z * rayDirection.z > 0;
}

}  // namespace game
