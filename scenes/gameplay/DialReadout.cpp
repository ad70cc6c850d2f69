/*
 * Rewrites both knob labels every frame from the dial's number, so 7 reads "Dial + (shows 7)"; a
 * missing knob is skipped.
 */
#include "scenes/gameplay/DialReadout.h"

#include <fmt/format.h>

#include "interaction/ItemInfo.h"
#include "interaction/NumberLock.h"

namespace scenes {

void DialReadout::LateUpdate() {
  if (!dial) return;
  int shown = dial->CurrentNumber;
  if (game::ItemInfo* knob = up.Get()) knob->itemName = fmt::format("Dial + (shows {})", shown);
  if (game::ItemInfo* knob = down.Get()) knob->itemName = fmt::format("Dial - (shows {})", shown);
}

}  // namespace scenes
