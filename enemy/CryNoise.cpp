/*
 * Emits one noise when the source goes from silent to playing; a frame in which it is stopped or
 * inactive readies the next.
 */
#include "enemy/CryNoise.h"

#include "enemy/Noise.h"
#include "platform/audio/AudioSource.h"

namespace game {

using namespace platform;

void CryNoise::Update() {
  AudioSource* source = cry.Get();
  bool crying = source && source->gameObject().activeInHierarchy() && source->isPlaying();
  if (crying && !crying_)
    EmitNoise({source->transform().position(), kLoudness.babyCrying, NoiseCause::babyCrying, "the baby cry",
               &source->gameObject()});
  crying_ = crying;
}

}  // namespace game
