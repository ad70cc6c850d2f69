/*
 * Compares the store's current player id with the index each frame, calling SetActive only when
 * the mark must change.
 */
#include "scenes/menu/ChosenMark.h"

#include "toolkit/ToolKit_ToolBox.h"

namespace scenes {

void ChosenMark::Update() {
  game::ToolKit_DB* db = game::ToolKit_ToolBox::CurrentDB();
  platform::GameObject* shown = mark.Get();
  if (!db || !shown) return;
  bool chosen = db->DB_CurrentPlayerID == index;
  if (shown->activeSelf() != chosen) shown->SetActive(chosen);
}

}  // namespace scenes
