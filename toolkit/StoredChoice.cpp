/*
 * Shows the stored choice, or absentValue when there is none, at the start, then stores and
 * highlights each new one.
 */
#include "toolkit/StoredChoice.h"

#include "platform/core/Prefs.h"
#include "toolkit/ButtonRow.h"

namespace game {

using namespace platform;

void StoredChoice::Start() { toolkit::HighlightButtonRow(buttons, PlayerPrefs::GetInt(key, absentValue)); }

void StoredChoice::Choose(int index) {
  PlayerPrefs::SetInt(key, index);
  toolkit::HighlightButtonRow(buttons, index);
}

}  // namespace game
