/*
 * Runs a list where characters are bought with coins and selected. Start turns the stored
 * ownership into each entry's isLocked, and the buy and select controls follow that flag. Buying
 * and unlocking everything both store a 1 under the character's key and pass through ShowOwned,
 * while selecting only hands the index to the settings store. Character 0 stands outside the
 * ownership keys and cannot be bought.
 */
#include "toolkit/ToolKit_Character_Selection.h"

#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "toolkit/ButtonRow.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace game {

using namespace platform;
using keys::PlayerKey;

namespace {
void HidePriceLabel(const Character_Selection& c) {
  if (Text* label = c.PriceTxt.Get()) label->gameObject().SetActive(false);
}
}  // namespace

void ToolKit_Character_Selection::Start() {
  // The labels are found in a pass of their own, because the next loop hides them through
  // PriceTxt.
  for (Character_Selection& c : Characters) {
    GameObject* label = toolkit::ChildAt(c.Character, 1, "price label");
    c.PriceTxt = label ? label->GetComponent<Text>() : nullptr;
    if (Text* text = c.PriceTxt.Get()) text->text = std::to_string(c.Price);
    else if (label) Debug::LogWarning("ToolKit_Character_Selection: " + label->name + " has no Text for the price");
  }
  // Starts at 1, so character 0 keeps the lock flag and controls the scene gave it.
  for (int i = 1; i < int(Characters.size()); ++i) {
    std::string key = PlayerKey(i);
    int owned = PlayerPrefs::GetInt(key);
    Debug::Log(key);
    Debug::Log(std::to_string(owned));
    // Exactly 1 means owned; any other stored value locks the character.
    if (owned == 1) {
      HidePriceLabel(Characters[i]);
      Characters[i].isLocked = false;
    } else {
      Characters[i].isLocked = true;
    }
    Character_Selection_Check_Purchase(i);
  }
}

// Guards the indexes that come in from outside; `operation` names the caller in the warning.
bool ToolKit_Character_Selection::InList(int index, const char* operation) const {
  if (index >= 0 && index < int(Characters.size())) return true;
  Debug::LogWarning(std::string("ToolKit_Character_Selection.") + operation + ": no character " +
                    std::to_string(index) + " (" + std::to_string(Characters.size()) + " in the list)");
  return false;
}

// Shows one of the two controls and hides the other, by isLocked. A missing child is skipped, so
// the other is still set.
void ToolKit_Character_Selection::Character_Selection_Check_Purchase(int i) {
  if (!InList(i, "Character_Selection_Check_Purchase")) return;
  const Character_Selection& c = Characters[i];
  GameObject* buy = toolkit::ChildAt(c.Character, 2, "buy control");
  GameObject* select = toolkit::ChildAt(c.Character, 3, "select control");
  if (buy) buy->SetActive(c.isLocked);
  if (select) select->SetActive(!c.isLocked);
}

// Does not check `i`, so callers must pass an index within the list. The flag is cleared before
// the check, which reads it to choose the control.
void ToolKit_Character_Selection::ShowOwned(int i) {
  HidePriceLabel(Characters[i]);
  Characters[i].isLocked = false;
  Character_Selection_Check_Purchase(i);
}

void ToolKit_Character_Selection::Character_Selection_Buy_Btn(int id) {
  if (!InList(id, "Character_Selection_Buy_Btn")) return;
  if (id == 0) {
    Debug::LogWarning("ToolKit_Character_Selection.Character_Selection_Buy_Btn: character 0 is not for sale");
    return;
  }
  ToolKit_ToolBox* box = ToolKit_ToolBox::Instance.Get();
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  if (!box || !db) {
    Debug::LogWarning("ToolKit_Character_Selection: no toolbox with a settings store in this scene");
    return;
  }
  // Having exactly the price is enough: 50 coins buy a character priced 50, while 49 return here
  // with nothing changed or logged.
  if (db->DB_TotalCoins < Characters[id].Price) return;
  box->ToolBox_SubCoins(Characters[id].Price);
  ShowOwned(id);
  std::string key = PlayerKey(id);
  Debug::Log(key);
  // Start reads this value back, which is how a purchase outlasts the scene.
  PlayerPrefs::SetInt(key, 1);
}

void ToolKit_Character_Selection::Character_Selection_Select_Btn(int id) {
  if (!InList(id, "Character_Selection_Select_Btn")) return;
  if (ToolKit_DB* db = ToolKit_ToolBox::CurrentDB()) db->DB_Set_Character_Idex(id);
  else Debug::LogWarning("ToolKit_Character_Selection: no settings store in this scene");
}

// Takes no coins and needs no toolbox.
void ToolKit_Character_Selection::Character_Selection_UnlockAll() {
  for (int i = 1; i < int(Characters.size()); ++i) {
    std::string key = PlayerKey(i);
    PlayerPrefs::SetInt(key, 1);
    // Reads the value back, so a character shows as owned only if the store really holds the 1.
    if (PlayerPrefs::GetInt(key) == 1) ShowOwned(i);
  }
}

}  // namespace game
