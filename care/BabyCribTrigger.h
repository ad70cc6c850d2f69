#pragma once
// The volume of the crib: keeps the baby's babyInCrib to where the player stands.
#include "care/BabyPlaceTrigger.h"

namespace game {

class BabyCribTrigger : public BabyPlaceTrigger {
 public:
  BabyCribTrigger() : BabyPlaceTrigger(&BabyBehaviour::babyInCrib) {}
};

}  // namespace game
