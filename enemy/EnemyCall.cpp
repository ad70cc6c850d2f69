/*
 * Passes this object's position to the enemy, or reports the missing reference.
 */
#include "enemy/EnemyCall.h"

#include "common/SceneRefs.h"
#include "enemy/Enemy.h"

namespace game {

void EnemyCall::CallEnemy() {
  if (Enemy* e = enemy.Get()) e->CallEnemy(transform().position());
  else ReportMissing(*this, "enemy");
}

}  // namespace game
