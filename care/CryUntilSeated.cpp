/*
 * Polls every frame and disables this object's audio source once the night's task index is above
 * 0.
 */
#include "care/CryUntilSeated.h"

#include "night/Night.h"
#include "platform/audio/AudioSource.h"

namespace game {

void CryUntilSeated::Update() {
  platform::AudioSource* crying = GetComponent<platform::AudioSource>();
  Night* night = Night::Current();
  if (crying && crying->enabled() && night && night->TaskIndex() > 0) crying->SetEnabled(false);
}

}  // namespace game
