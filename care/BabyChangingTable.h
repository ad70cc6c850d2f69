#pragma once
// The volume of the changing table: keeps the baby's babyInChangingTable to where the player stands.
#include "care/BabyPlaceTrigger.h"

namespace game {

class BabyChangingTable : public BabyPlaceTrigger {
 public:
  BabyChangingTable() : BabyPlaceTrigger(&BabyBehaviour::babyInChangingTable) {}
};

}  // namespace game
