/*
 * Polls every frame and disables the AudioSource on its own object once currentTask passes 0;
 * nothing here enables it again.
 */
#include "scenes/gameplay/CryUntilSeated.h"

#include "gamecontrol/GameControll.h"
#include "platform/audio/AudioSource.h"

namespace scenes {

void CryUntilSeated::Update() {
  platform::AudioSource* crying = GetComponent<platform::AudioSource>();
  game::GameControll* controller = game::GameControll::instance.Get();
  if (crying && crying->enabled() && controller && controller->currentTask > 0) crying->SetEnabled(false);
}

}  // namespace scenes
