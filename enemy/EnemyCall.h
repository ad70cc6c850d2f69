#pragma once
// Sends the enemy to where this object stands: bound to a trigger or a noise in the scene.
#include "platform/core/GameObject.h"

namespace game {

class Enemy;

class EnemyCall : public platform::Component {
 public:
  platform::Ref<Enemy> enemy;

  void CallEnemy();
};

}  // namespace game
