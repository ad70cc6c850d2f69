#pragma once
// The enemy stands still, facing the wall at the end of the hall, for a while after the night
// begins and again after every respawn, so the sitter wakes with time to get away.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace game {

class Enemy;

class EnemyWake : public platform::Component {
 public:
  platform::Ref<Enemy> enemy;
  platform::Ref<platform::Transform> start;  // where it stands while it waits
  float delay = 10;

  void Start() override;
  // Back to its start, the sighting forgotten, and still until the delay has passed again.
  void Sleep();
  bool awake() const { return awake_; }

 private:
  platform::Routine WakeLater();
  platform::RoutineId wake_{};
  bool awake_ = false;
};

}  // namespace game
