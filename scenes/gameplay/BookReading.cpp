/*
 * Switches the player between walking and reading, with reading_ deciding whether Toggle opens or
 * closes the book. Open trades the look area and walking for the pages and their keys, and Close
 * trades them back.
 */
#include "scenes/gameplay/BookReading.h"

#include "care/BookControl.h"
#include "gamecontrol/GameControll.h"
#include "gamecontrol/SceneRefs.h"
#include "platform/core/Input.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace scenes {

using namespace platform;

namespace {
// "W / S or tap a page to turn it", with the page keys the player chose.
std::string PageKeysHint() {
  const KeyBindings& bindings = Input::State().bindings();
  auto first = [&](const char* action) {
    const KeyBinding* b = bindings.Find(action);
    // Only the first key of a binding is shown, and an action without one shows "-", as in "- / S
    // or tap a page to turn it".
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
  if (game::BookControl* keys = control.Get()) keys->SetEnabled(true);
  game::SetShown(leftPage, true);
  game::SetShown(rightPage, true);
  game::SetShown(lookArea, false);
  // Held still: the reading keys are the walking keys.
  if (game::PlayerController* p = player.Get()) p->lockedMovement = true;
  if (game::GameControll* controller = game::GameControll::instance.Get()) {
    game::SetShown(controller->infoBar, true);
    if (Text* text = controller->infoBarTxt.Get()) text->text = PageKeysHint();
  }
}

void BookReading::Close() {
  reading_ = false;
  if (game::BookControl* keys = control.Get()) keys->SetEnabled(false);
  game::SetShown(leftPage, false);
  game::SetShown(rightPage, false);
  game::SetShown(lookArea, true);
  // A player still in a hiding place stays locked, since closing the book must not let them walk
  // while hidden.
  if (game::PlayerController* p = player.Get(); p && !p->hidePlace) p->lockedMovement = false;
}

}  // namespace scenes
