#pragma once
// A vanish volume: when the player walks in, the baby is taken from the player's hand and
// vanishes to the next place of the list, and the house stays in vanish mode until the piano
// is played. Playing the piano sends the baby to the piano and ends the mode.
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

class BabyDisappear : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> BabyPos;  // places used in turn
  int32_t CurrentPos = 0;                                   // next place to use
  platform::Ref<platform::Transform> Piano;
  platform::Ref<platform::GameObject> baby;  // authored, not used

  void OnTriggerEnter(platform::Collider& other) override;
  void onpianoPlay();
};

}  // namespace game
