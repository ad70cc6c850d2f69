/*
 * Rewrites the label from the store each frame; without a store the old text stays.
 */
#include "scenes/menu/CoinCounter.h"

#include <string>

#include "toolkit/ToolKit_ToolBox.h"

namespace scenes {

void CoinCounter::Update() {
  game::ToolKit_DB* db = game::ToolKit_ToolBox::CurrentDB();
  platform::Text* text = label.Get();
  if (db && text) text->text = std::to_string(db->DB_TotalCoins);
}

}  // namespace scenes
