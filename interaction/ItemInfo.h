#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace game {

// The display name and clue of an interactable object.
class ItemInfo : public platform::Component {
 public:
  std::string itemName;
  std::string ClueTxt;  // shown when the interaction needs an item the player does not hold
};

}  // namespace game
