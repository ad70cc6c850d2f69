#pragma once
// The interaction ray of the player's view: prompts for the object in view and, on "Interact",
// hands the object to whatever knows what to do with it.
#include <string>

#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

namespace game {

class Inventory;
class PlayerController;

class Interact : public platform::Component {
 public:
  float rayDistance = 0;
  unsigned interactLayers = ~0u;  // layer mask
  std::string interactTag;
  platform::Ref<Inventory> inventory;
  platform::Ref<platform::GameObject> interactButton;
  platform::Ref<platform::GameObject> InteractBar;
  platform::Ref<platform::Text> barTxt;
  platform::Ref<PlayerController> player;  // from the inventory's object at creation

  void Awake() override;
  void Update() override;
  // The object on the ray if it carries the interaction tag, else none.
  platform::GameObject* RayCastCheck();
};

}  // namespace game
