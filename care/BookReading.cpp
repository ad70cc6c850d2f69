#include "care/BookReading.h"

#include "care/BookControl.h"
#include "common/SceneRefs.h"
#include "night/Night.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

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
  if (Night* night = Night::Current()) night->ShowInfo("W / S or tap a page to turn it");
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
