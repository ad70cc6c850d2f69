#pragma once
// A volume around one of the places where the baby is put down. While the player stands inside
// it the baby's babyIsSitting and the place's own flag are set; leaving clears both, so leaving
// one of two overlapping places clears babyIsSitting until the other's next physics step. The
// flags follow the player whether or not the baby is carried; the inventory's drop reads them.
#include "care/BabyBehaviour.h"

namespace game {

class BabyPlaceTrigger : public platform::Component {
 public:
  platform::Ref<BabyBehaviour> babybehaviour;

  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 protected:
  explicit BabyPlaceTrigger(bool BabyBehaviour::*placeFlag) : placeFlag_(placeFlag) {}

 private:
  void SetFlags(platform::Collider& other, bool inside);
  bool BabyBehaviour::*placeFlag_;
};

}  // namespace game
