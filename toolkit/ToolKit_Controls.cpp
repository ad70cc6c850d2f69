/*
 * Restores the stored control scheme's highlight at start. A press stores the new id, then runs
 * the same highlight step.
 */
#include "toolkit/ToolKit_Controls.h"

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "toolkit/ButtonRow.h"

namespace game {

using namespace platform;

void ToolKit_Controls::Start() {
  ToolKit_Quality_Settings_Menu_Quality_Check(PlayerPrefs::GetInt(keys::kControls));
}

// Touches only the highlights, so it can be called without changing the stored scheme.
void ToolKit_Controls::ToolKit_Quality_Settings_Menu_Quality_Check(int qualityID) {
  toolkit::HighlightButtonRow(ToolKit_Controls_Settings_Menu_Quality, qualityID);
}

void ToolKit_Controls::ToolKit_Quality_Settings_Menu_Quality_Set_Btn(int id) {
  PlayerPrefs::SetInt(keys::kControls, id);
  ToolKit_Quality_Settings_Menu_Quality_Check(id);
}

}  // namespace game
