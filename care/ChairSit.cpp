/*
 * Moves the player's body to a seat and back over several frames. sit and Stand only set the
 * rotation at once and raise a flag; Update then glides the position and clears the flag on
 * arrival. The mover goes off in sit and comes on when the standing glide arrives.
 */
#include "care/ChairSit.h"

#include "care/CareReport.h"
#include "common/SceneRefs.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

namespace game {

using namespace platform;

void ChairSit::SetMoverEnabled(bool enabled) {
  // Player is dereferenced unchecked here, so callers test it first.
  if (CharacterController* mover = Player->GetComponent<CharacterController>()) mover->SetEnabled(enabled);
}

void ChairSit::sit() {
  if (!Player || !SitTransform) {
    ReportMissing(*this, !Player ? "Player" : "SitTransform");
    return;
  }
  SetMoverEnabled(false);
  PlayerSITTING = true;
  Player->transform().SetRotation(SitTransform->rotation());
  if (IsTasking) ReportTask(TaskState::PlayerSitting);
}

void ChairSit::Stand() {
  if (!Player || !StandTransform) {
    ReportMissing(*this, !Player ? "Player" : "StandTransform");
    return;
  }
  PlayerStanding = true;
  Player->transform().SetRotation(StandTransform->rotation());
}

bool ChairSit::Glide(Transform& player, const Transform& target) {
  Vector3 from = player.position();
  Vector3 to = target.position();
  // Covers a share of the remaining way, so the glide slows towards its end: at 0.02 s a frame
  // that is 8%, and from 0.25 s up the clamp lands it in one step.
  float t = Mathf::Clamp01(4.0f * Time::deltaTime());
  Vector3 next = Vector3::Lerp(from, to, t);
  // Far from the origin a float step can round to no move at all before the 1e-5 arrival
  // distance is reached; the glide would never end and the player would stay without a mover.
  if (t > 0 && next == from) next = to;
  player.SetPosition(next);
  // Compares squares: 1e-10 is a distance of 1e-5.
  return Vector3(next - to).sqrMagnitude() < 1e-10f;
}

void ChairSit::Update() {
  if (PlayerSITTING) {
    Debug::Log("YUIO");
    if (Player && SitTransform && Glide(Player->transform(), *SitTransform)) PlayerSITTING = false;
  }
  if (PlayerStanding) {
    Debug::Log("hhhhhh");
    if (Player && StandTransform && Glide(Player->transform(), *StandTransform)) {
      SetMoverEnabled(true);
      PlayerStanding = false;
    }
  }
}

void ChairSit::onObject(Ref<GameObject> gg) { StartRoutine(xyz(gg)); }

Routine ChairSit::xyz(Ref<GameObject> gg) {
  co_await WaitSeconds(3);
  SetShown(gg, true);
}

}  // namespace game
