/*
 * Polls the player's hidePlace in each Update and shows the frame for that kind of place, or
 * neither when it is null.
 */
#include "player/PeekView.h"

#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
void Show(const Ref<GameObject>& frame, bool shown) {
  // Acts only on a change, since it is called every frame.
  if (GameObject* f = frame.Get(); f && f->activeSelf() != shown) f->SetActive(shown);
}
}  // namespace

void PeekView::Update() {
  const PlayerController* p = player.Get();
  const HidePlace* place = p ? p->hidePlace.Get() : nullptr;
  Show(bedGap, place && place->hidePlaceType == HidePlaceType::bed);
  Show(chestGap, place && place->hidePlaceType == HidePlaceType::chest);
}

}  // namespace game
