/*
 * Turns the animated head to the player by giving the Animator a look-at target in its IK callback
 * while ikActive is set.
 */
#include "enemy/IKControl.h"

#include "enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

void IKControl::Start() {
  animator = GetComponent<Animator>();
  // Read once, so Enemy::player has to be assigned before this runs.
  if (Enemy* enemy = GetComponent<Enemy>())
    if (PlayerController* p = enemy->player.Get()) lookObj = p->transform();
}

void IKControl::OnAnimatorIK(int) {
  Animator* anim = animator.Get();
  Transform* target = lookObj.Get();
  if (!ikActive || !anim || !target) return;
  anim->SetLookAtWeight(1, 1, 1, 1, 1);
  anim->SetLookAtPosition(target->position());
}

}  // namespace game
