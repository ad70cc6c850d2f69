#include "care/BookReading.h"

#include "care/BookControl.h"
#include "common/SceneRefs.h"
#include "night/Night.h"
#include "platform/core/Input.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// "W / S or tap a page to turn it", with the page keys the player chose.
std::string PageKeysHint() {
  const KeyBindings& bindings = Input::State().bindings();
  auto first = [&](const char* action) {
    const KeyBinding* b = bindings.Find(action);
    return b && !b->keys.empty() ? KeyLabel(b->keys.front()) : std::string("-");
  };
  return first("PageBack") + " / " + first("PageOn") + " or tap a page to turn it";
}
}  // namespace

void BookReading::Toggle() {
  if (reading_)
    Close();
  else
    Open();
}

void BookReading::Open() {
  reading_ = true;
  if (BookControl* keys = control.Get()) keys->SetEnabled(true);
  SetShown(leftPage, true);
  SetShown(rightPage, true);
  SetShown(lookArea, false);
  // Held still: the reading keys are the walking keys.
  if (PlayerController* p = player.Get()) p->lockedMovement = true;
  if (Night* night = Night::Current()) night->ShowInfo(PageKeysHint());
}

void BookReading::Close() {
  reading_ = false;
  if (BookControl* keys = control.Get()) keys->SetEnabled(false);
  SetShown(leftPage, false);
  SetShown(rightPage, false);
  SetShown(lookArea, true);
  if (PlayerController* p = player.Get(); p && !p->hidePlace) p->lockedMovement = false;
}

}  // namespace game
