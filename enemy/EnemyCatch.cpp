// The catch: both turn to face each other and the enemy strikes, in the open or in a chest;
// a bed is struck where it stands. The player's side of each step is PlayerController::CatchPlayer.
#include "common/SceneRefs.h"
#include "enemy/Enemy.h"
#include "enemy/IKControl.h"
#include "night/Night.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// A rotation that looks along the horizontal part of `direction`.
Quaternion LookFlat(const Vector3& direction) { return Quaternion::LookRotation({direction.x, 0, direction.z}); }

void Turn(Transform& t, const Quaternion& target, float maxDegrees) {
  t.SetRotation(Quaternion::RotateTowards(t.rotation(), target, maxDegrees));
}
}  // namespace

// Takes one step of the catch per call, by state: none may begin one, turning and foundHidden go
// on, and the two strike states do nothing here, so a strike is triggered once.
void Enemy::CatchingPlayer() {
  PlayerController* p = player.Get();
  if (!p) return;
  // Once the night's win is under way (or the night is over) no catch begins; one already
  // striking goes on.
  Night* night = Night::Current();
  // With no Night there is nothing to forbid a catch.
  bool mayBegin = !night || night->CatchAllowed();
  if (!mayBegin && (catchPlayerState == CatchState::none || catchPlayerState == CatchState::foundHidden)) return;
  if (catchPlayerState == CatchState::none && seePlayer && p->canBeCatchen &&
      Vector3::Distance(transform().position(), p->transform().position()) <= catchDistance) {
    // A lead noted earlier is shown before a plain sighting.
    WriteCatchLine(lead_.empty() ? SeenLine(p->transform().position()) : lead_);
    StartCatch(*p);
  }
  // A chest found in state 3 turns into state 1 here and goes on next frame.
  if (catchPlayerState == CatchState::turning) TurnToStrike(*p);
  else if (catchPlayerState == CatchState::foundHidden) AttackHidePlace(*p);
}

void Enemy::StartCatch(PlayerController& p) {
  if (catchSound) AudioSource::PlayClipAtPoint(catchSound, transform().position());
  p.CatchPlayer(CatchStep::Seized, "");
  catchPlayerState = CatchState::turning;
  // The agent would otherwise go on steering the body that TurnToStrike rotates by hand.
  if (NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
}

void Enemy::TurnToStrike(PlayerController& p) {
  Transform* camera = p.cameraTransform.Get();
  Transform* h = head.Get();
  if (!camera || !h) {
    if (!camera) ReportMissing(p, "cameraTransform");
    return;
  }
  Transform& body = p.transform();
  // Degrees allowed this frame: a playerLookSpeed of 100 at 0.02 s gives 2.
  float step = playerLookSpeed * Time::deltaTime();
  Quaternion toHead = Quaternion::LookRotation(h->position() - camera->position());
  Turn(*camera, toHead, step);
  Quaternion enemyFacing = LookFlat(body.position() - transform().position());
  Turn(transform(), enemyFacing, step);
  Quaternion bodyFacing = LookFlat(transform().position() - body.position());
  Turn(body, bodyFacing, step);
  // The strike waits until the camera is within 4 degrees of the head, and the snap below closes
  // the rest. Measured after the body has turned, since that carries along a camera parented to
  // it.
  if (Quaternion::Angle(camera->rotation(), toHead) > 4.0f) return;

  transform().SetRotation(enemyFacing);
  body.SetRotation(bodyFacing);
  // Set last and worked out afresh, because the two turns above can move the head and the camera.
  camera->SetRotation(Quaternion::LookRotation(h->position() - camera->position()));
  if (Animator* anim = animator.Get()) {
    anim->SetInteger("HitID", 0);
    anim->SetTrigger("HitPlayer");
  }
  catchPlayerState = CatchState::openStrike;
  p.CatchPlayer(CatchStep::StruckInTheOpen, "");
}

void Enemy::AttackHidePlace(PlayerController& p) {
  // A wait still running, such as LostSightWait, could change the chase in the middle of the
  // attack.
  StopAllRoutines();
  HidePlace* place = playerHidePlace.Get();
  // The player is no longer in the place where it was found: drop the catch and let the agent walk
  // again.
  if (!place || p.hidePlace != place) {
    EnableAgent();
    playerHidePlace = nullptr;
    catchPlayerState = CatchState::none;
    return;
  }
  bool chest = place->hidePlaceType == HidePlaceType::chest;
  WriteCatchLine(chest ? "It checked the chest" : "It checked the bed");
  if (chest) {
    // A chest goes through turning like a catch in the open; a bed skips it and is struck at once.
    StartCatch(p);
    if (Animation* lid = place->hidePlaceAnimation.Get()) lid->Play(place->hidePlaceUnhideAnimationName);
    return;
  }
  if (IKControl* ik = GetComponent<IKControl>()) ik->ikActive = true;
  if (Transform* spot = place->enemyPosition.Get())
    transform().SetPositionAndRotation(spot->position(), spot->rotation());
  // Taken after the enemy has moved to its spot, otherwise the player would face where it came
  // from.
  Quaternion facing = LookFlat(transform().position() - p.transform().position());
  p.transform().SetRotation(facing);
  if (Transform* camera = p.cameraTransform.Get()) camera->SetRotation(facing);
  if (Animator* anim = animator.Get()) {
    anim->SetInteger("HitID", place->enemyAnimationState);
    anim->SetTrigger("HitPlayer");
  }
  p.CatchPlayer(CatchStep::StruckInABed, place->cameraAnimationName);
  catchPlayerState = CatchState::bedStrike;
}

void Enemy::PlayAnimationSound() {
  if (hitSound) AudioSource::PlayClipAtPoint(hitSound, transform().position());
  // The player gets this step even when no hitSound is set.
  if (PlayerController* p = player.Get()) p->CatchPlayer(CatchStep::BloodFades, "");
}

// Makes a new catch possible by putting the state back to none and the agent back on. Routines
// stop first so that none of them acts on the reset state; the enemy's position is left as it is.
void Enemy::RestartEnemyStats() {
  StopAllRoutines();
  if (IKControl* ik = GetComponent<IKControl>()) ik->ikActive = false;
  EnableAgent();
  catchPlayerState = CatchState::none;
}

// The line is kept even when no text shows it, and empty references are skipped.
void Enemy::WriteCatchLine(const std::string& line) {
  catchLine_ = line;
  for (Ref<Text>& text : catchLineTexts)
    if (Text* t = text.Get()) t->text = line;
}

}  // namespace game
