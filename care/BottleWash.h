#pragma once
// The washing basin: water runs for three seconds. The wash task itself is reported by the item
// holder the bottle is put on.
#include "platform/core/GameObject.h"

namespace game {

class BottleWash : public platform::Component {
 public:
  platform::Ref<platform::GameObject> waterParticles;

  void Washing();

 private:
  platform::Routine Wateroff();
};

}  // namespace game
