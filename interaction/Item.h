#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace game {

// Something the player can pick up.
class Item : public platform::Component {
 public:
  int32_t itemID = 0;
  std::string itemName;
  platform::ClipRef pickupSound;  // optional
  bool PlacedOnSpot = false;      // put onto an item holder
};

}  // namespace game
