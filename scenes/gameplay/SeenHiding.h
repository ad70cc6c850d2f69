#pragma once
// Hiding where the enemy can see, or while it still follows, does not fool it: it is told the
// hiding place and comes to check it. Out of its sight a hiding place is safe. It is told once it
// has lost sight of the sitter (the next frame): told while it still "sees", the enemy would drop
// the place again at once.
#include "platform/core/Component.h"

namespace game {
class Enemy;
}

namespace scenes {

class SeenHiding : public platform::Component {
 public:
  platform::Ref<game::Enemy> enemy;

  // Bound to every hiding place, after the place's own hiding.
  void PlayerHid();
  void Update() override;

 private:
  bool pending_ = false;
};

}  // namespace scenes
