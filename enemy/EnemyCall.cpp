/*
 * The position is read at call time, so a moved object sends its new place.
 */
#include "enemy/EnemyCall.h"

#include "enemy/Enemy.h"
#include "gamecontrol/SceneRefs.h"

namespace game {

void EnemyCall::CallEnemy() {
  if (Enemy* e = enemy.Get()) e->CallEnemy(transform().position());
  else ReportMissing(*this, "enemy");
}

}  // namespace game
