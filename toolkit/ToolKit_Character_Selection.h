#pragma once
// The garage's characters: prices in coins, bought with the settings store's coin balance,
// remembered under "Player" + index, and selected by index.
//
// Each character's object is a card whose children by position are: 1 the price label (a Text),
// 2 the buy control (shown while locked), 3 the select control (shown once bought).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

struct Character_Selection {
  platform::Ref<platform::GameObject> Character;
  int Price = 0;
  platform::Ref<platform::Text> PriceTxt;  // found on child 1 at start
  bool isLocked = false;                   // index 0 keeps its scene value
};

class ToolKit_Character_Selection : public platform::Component {
 public:
  std::vector<Character_Selection> Characters;

  void Start() override;

  void Character_Selection_Check_Purchase(int i);
  void Character_Selection_Buy_Btn(int id);
  void Character_Selection_Select_Btn(int id);
  void Character_Selection_UnlockAll();

 private:
  bool InList(int index, const char* operation) const;
  void ShowOwned(int i);
};

}  // namespace game

// Character 0 has no purchase key: nothing here locks, unlocks or sells it, so buying index 0 is
// refused with a log line. Buying a character that is already owned charges its price again;
// the card hides its buy control once owned, so only a scene that leaves it reachable allows
// that. Not enough coins refuses the purchase silently. Indexes outside the list are ignored
// with a log line.
