/*
 * Applies and highlights the stored quality level at start; a press stores the new level, then
 * takes the same path.
 */
#include "toolkit/ToolKit_Quality.h"

#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "toolkit/ButtonRow.h"

namespace game {

using namespace platform;

void ToolKit_Quality::Start() {
  ToolKit_Quality_Settings_Menu_Quality_Check(PlayerPrefs::GetInt(keys::kQuality));
}

// Also changes the active quality level, not just the highlight, and passes qualityID on without a
// range check.
void ToolKit_Quality::ToolKit_Quality_Settings_Menu_Quality_Check(int qualityID) {
  QualitySettings::SetQualityLevel(qualityID);
  toolkit::HighlightButtonRow(toolKit_Quality_Settings_Menu_Quality, qualityID);
}

void ToolKit_Quality::ToolKit_Quality_Settings_Menu_Quality_Set_Btn(int id) {
  PlayerPrefs::SetInt(keys::kQuality, id);
  ToolKit_Quality_Settings_Menu_Quality_Check(id);
}

}  // namespace game
