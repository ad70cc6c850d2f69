#pragma once
// The volume of the baby chair: keeps the baby's babyInChair to where the player stands.
#include "care/BabyPlaceTrigger.h"

namespace game {

class BabyChairTrigger : public BabyPlaceTrigger {
 public:
  BabyChairTrigger() : BabyPlaceTrigger(&BabyBehaviour::babyInChair) {}
};

}  // namespace game
