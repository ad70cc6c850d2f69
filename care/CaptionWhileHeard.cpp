/*
 * Asks for the caption again on each update while the source plays; without a source nothing is
 * shown.
 */
#include "care/CaptionWhileHeard.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/ui/Captions.h"

namespace game {

using namespace platform;

void CaptionWhileHeard::Update() {
  AudioSource* sound = source.Get();
  if (sound && sound->isPlaying()) Captions::ShowFrom(caption, sound->transform().position(), earshot);
}

}  // namespace game
