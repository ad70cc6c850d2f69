/*
 * Late in each frame, writes the dial's current number into both knobs' names; a missing knob is
 * skipped.
 */
#include "interaction/DialReadout.h"

#include <fmt/format.h>

#include "interaction/ItemInfo.h"
#include "interaction/NumberLock.h"

namespace game {

void DialReadout::LateUpdate() {
  if (!dial) return;
  int shown = dial->CurrentNumber;
  if (ItemInfo* knob = up.Get()) knob->itemName = fmt::format("Dial + (shows {})", shown);
  if (ItemInfo* knob = down.Get()) knob->itemName = fmt::format("Dial - (shows {})", shown);
}

}  // namespace game
