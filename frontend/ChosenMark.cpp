/*
 * Compares the store's selected character with index every frame and switches the mark only when
 * its state differs.
 */
#include "frontend/ChosenMark.h"

#include "toolkit/ToolKit_ToolBox.h"

namespace game {

void ChosenMark::Update() {
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  platform::GameObject* shown = mark.Get();
  if (!db || !shown) return;
  bool chosen = db->DB_CurrentPlayerID == index;
  if (shown->activeSelf() != chosen) shown->SetActive(chosen);
}

}  // namespace game
