/*
 * Picks the quality level through the toolbox's settings store, whose DB_QualityLevel field is the
 * shared state: Start applies it, a press changes it, and the refresh shows the matching
 * highlight.
 */
#include "toolkit/ToolKit_Quality_Setting.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "toolkit/ButtonRow.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace game {

using namespace platform;

namespace {
// Logs the missing store under the caller's name and returns null, on which the callers stop.
ToolKit_DB* Store(const char* operation) {
  ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
  if (!db) Debug::LogWarning(std::string("ToolKit_Quality_Setting.") + operation + ": no settings store in this scene");
  return db;
}
}  // namespace

void ToolKit_Quality_Setting::Start() {
  ToolKit_DB* db = Store("Start");
  if (!db) return;
  QualitySettings::SetQualityLevel(db->DB_QualityLevel);
  Quality_Setting_Refresh();
}

void ToolKit_Quality_Setting::Quality_Setting_Level(int Level) {
  ToolKit_DB* db = Store("Quality_Setting_Level");
  if (!db) return;
  QualitySettings::SetQualityLevel(Level);
  // Must come before the refresh and the save, because both read the level from this field.
  db->DB_QualityLevel = Level;
  Quality_Setting_Refresh();
  db->DB_Set_Quality_Level();
}

void ToolKit_Quality_Setting::Quality_Setting_Refresh() {
  ToolKit_DB* db = Store("Quality_Setting_Refresh");
  if (!db) return;
  for (int i = 0; i < int(Quality_Setting_Level_Highlight.size()); ++i)
    toolkit::SetShown(Quality_Setting_Level_Highlight[i], i == db->DB_QualityLevel);
}

}  // namespace game
