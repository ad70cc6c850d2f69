#pragma once
// The interaction ray of the player's view: prompts for the object in view and, on "Interact",
// hands the object to whatever knows what to do with it.
#include <cstdint>
#include <set>
#include <string>

#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

namespace game {

class Inventory;
class ItemInfo;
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

 private:
  // The tagged object in view with its info, or none; a tagged object without info counts as
  // nothing (warned once per object).
  platform::GameObject* ObjectInView(ItemInfo*& info);
  void ShowNothingInView(Inventory& hand);
  void ShowPrompts(Inventory& hand, platform::GameObject& seen, const std::string& name);
  // Whether Interact does something with `seen` while the hand holds an item.
  bool UsableWhileCarrying(Inventory& hand, platform::GameObject& seen, const std::string& name) const;
  void InteractWith(Inventory& hand, platform::GameObject& seen, const ItemInfo& info);
  void ShowClue(const ItemInfo& info);
  void PickUp(Inventory& hand, platform::GameObject& seen);
  void UseLock(Inventory& hand, platform::GameObject& seen, const ItemInfo& info);
  void UseDoor(Inventory& hand, platform::GameObject& seen);
  void UseHolder(Inventory& hand, platform::GameObject& seen, const ItemInfo& info);

  std::set<uint64_t> warnedWithoutInfo_;
};

}  // namespace game
