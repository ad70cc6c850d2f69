/*
 * Copies the coin balance into the label each frame, leaving the text alone without a store.
 */
#include "frontend/CoinCounter.h"

#include <string>

#include "toolkit/ToolKit_ToolBox.h"

namespace game {

void CoinCounter::Update() {
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  platform::Text* text = label.Get();
  if (db && text) text->text = std::to_string(db->DB_TotalCoins);
}

}  // namespace game
