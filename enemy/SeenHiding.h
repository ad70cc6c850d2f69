#pragma once
// Hiding where the enemy can see, or while it still follows, does not fool it: it is told the
// hiding place and comes to check it. Out of its sight a hiding place is safe. It is told once it
// has lost sight of the sitter (the next frame): told while it still "sees", the enemy would drop
// the place again at once.
#include <vector>

#include "platform/core/Component.h"

namespace game {

class Enemy;
class HidePlace;

class SeenHiding : public platform::Component {
 public:
  platform::Ref<Enemy> enemy;

  // Puts one on the enemy's object, bound to every hiding place after the place's own hiding.
  static SeenHiding& Watch(Enemy& enemy, const std::vector<platform::Ref<HidePlace>>& places);

  void PlayerHid();
  void Update() override;

 private:
  bool pending_ = false;
};

}  // namespace game
