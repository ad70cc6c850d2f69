/*
 * Forwards the master volume to the audio system and keeps the listener registered there while it
 * is enabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

float AudioListener::volume() { return AudioSystem::Current().masterVolume(); }

void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetMasterVolume(volume); }

void AudioListener::OnEnable() { AudioSystem::Current().Add(*this); }

void AudioListener::OnDisable() {
  // Looked up without creating it, as Current() would do on first use.
  if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Remove(*this);
}

}  // namespace platform
